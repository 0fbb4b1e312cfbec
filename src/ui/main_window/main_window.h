// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/date_time.h"
#include "model/format_settings.h"
#include "model/reminder_kind.h"
#include "model/reminder_list.h"
#include "ui/main_window/page/page_state.h"

#include <QMargins>
#include <QRect>
#include <QWidget>
#include <array>
#include <memory>

class QTabWidget;
class TAlarmEngine;
class TReminderPage;
class TProgramFolders;
class TSettingsStore;
class TUserPrompts;
class TXFrameWatch;

// What the main window needs from the rest of the program; every reference outlives the window.
struct TMainWindowContext {
    const TClock& clock;
    const TFormatSettings& formatSettings;
    TAlarmEngine& engine;           // the lists, the timers and the alerts
    TUserPrompts& prompts;          // the error and confirmation boxes, the file dialog
    const TProgramFolders& folders; // where the pages' glyph bitmaps are
    TSettingsStore& settings;
};

// The four-page editing window. It shows the alarm engine's four lists and hands it the user's commands, and
// keeps what the pages hold for the engine and the settings (their states: sounds, play flags, the repeat
// interval's numbers). Created hidden, without its pages, which are built at the first show; shown from the
// desktop widget and the tray.
class TfrmMain : public QWidget {
    Q_OBJECT
public:
    // Reads the settings, has the engine load the four lists and starts its timers (FormCreate). Stays hidden.
    explicit TfrmMain(const TMainWindowContext& context, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Makes the window visible and brings it to the front; FormShow runs only when it was hidden.
    void showWindow();
    // The close request: saves the four lists, writes "Last Boot", then hides (FormHide if it was visible).
    void closeRequest();
    // The exit's part: the four lists are saved with every line in memory (those under edit too); only when
    // all are on disk do the four Cancels and the close request follow. Throws, naming each file and why,
    // when a list cannot be saved: nothing else is done then, and every line stays in memory. A setting that
    // cannot be written is said and holds nothing up.
    void exitRequest();
    // The four lists and "Last Boot" saved without a box, for an end no one may be there to watch; the
    // messages of what could not be saved.
    QStringList saveForEnd();
    // The Cancel operation of the four pages, in page order.
    void cancelAll();

    // The kind's page shows its list anew after a change made from outside the window.
    void showList(TReminderKind kind);
    // The kind's page; the pages are built first when they are not yet.
    TReminderPage& page(TReminderKind kind);

    // Builds the pages before the first show.
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The window's side of the engine: its labels, entry fields, sounds and error boxes.
    class TSchedulingSide;

    void buildPages();
    void FormCreate();
    void FormShow();
    void FormHide();
    void FormClose();
    // Throws, naming each list that cannot be saved and that the program goes on.
    void saveListsToGoOn();
    void writeLastBoot();
    void btnHideClick();
    void PageControl1Changing(int leavingIndex);
    void PageControl1Change(int index);
    void spneditMinutesChange();

    void runTestAlerts(TReminderKind kind);
    void applyOuterBounds(int left, int top, int width, int height);
    void fitToWantedOuter();
    void fitOnceFrameKnown();
    void showPage(int index);
    void resetPickers();
    // The weekly and monthly day fields to the day's name and day of the month.
    void setEntryDayFields(const QDate& today);

    TMainWindowContext m_context;
    TAlarmEngine& m_engine;
    std::array<TPageState, ReminderKindCount> m_pageStates;
    // None until they are built.
    std::array<TReminderPage*, ReminderKindCount> m_pages{};
    QTabWidget* PageControl1 = nullptr;
    int m_highlightedTab = -1;
    bool m_shownBefore = false;
    // The outer bounds the window is to have, the window manager's frame as last seen, and whether the
    // bounds still wait for the frame of this show.
    QRect m_wantedOuter;
    QMargins m_frame;
    bool m_frameFitPending = false;
    std::unique_ptr<TSchedulingSide> m_scheduling;
    std::unique_ptr<TXFrameWatch> m_frameWatch;
};
