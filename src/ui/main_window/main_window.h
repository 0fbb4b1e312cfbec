// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/date_time.h"
#include "model/format_settings.h"
#include "model/reminder_kind.h"
#include "model/reminder_list.h"
#include "settings/settings_store.h"
#include "ui/main_window/page/page_state.h"

#include <QMargins>
#include <QRect>
#include <QWidget>
#include <array>
#include <exception>
#include <memory>
#include <optional>

class QTabWidget;
class QTimer;
class TFileWatch;
class TReminderPage;
class TDesktopNotifier;
class TProgramFolders;
class TSettingsStore;
class TSoundPlayer;
class TUserPrompts;

// What the main window needs from the rest of the program; every reference outlives the window.
struct TMainWindowContext {
    const TClock& clock;
    const TFormatSettings& formatSettings;
    const TListLocation& listLocation;
    TSoundPlayer& soundPlayer;
    TDesktopNotifier& notifier;
    TUserPrompts& prompts;          // the alert, error and confirmation boxes, the file dialog
    const TProgramFolders& folders; // where the pages' glyph bitmaps are
    TSettingsStore& settings;
};

// The four-page editing window. It owns the four reminder lists, what the pages keep for the scheduling and
// the settings (their states, the held day references) and the two timers (the second's checks and the
// interval repeat), which run whether the window is shown or not. Created hidden, without its pages, which
// are built at the first show; shown from the desktop widget and the tray.
class TfrmMain : public QWidget {
    Q_OBJECT
public:
    // Reads the settings, loads the four lists and starts the timers (FormCreate). Stays hidden.
    explicit TfrmMain(const TMainWindowContext& context, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Makes the window visible and brings it to the front; FormShow runs only when it was hidden.
    void showWindow();
    // The close request: saves the four lists, writes "Last Boot", then hides (FormHide if it was visible).
    void closeRequest();
    // The exit's part: the four lists are saved with every line in memory (those under edit too); only when
    // all are on disk do the four Cancels and the close request follow. Throws, naming each file and why,
    // when a list cannot be saved: nothing else is done then, and every line stays in memory.
    void exitRequest();
    // The four lists and "Last Boot" saved without a box, for an end no one may be there to watch; the
    // messages of what could not be saved.
    QStringList saveForEnd();
    // The Cancel operation of the four pages, in page order.
    void cancelAll();
    // The start-up catch-up over the four lists and the day references.
    void CatchUpMissed();

    TReminderList& list(TReminderKind kind);
    // The kind's page shows its list anew after a change made from outside the window.
    void showList(TReminderKind kind);
    // The kind's page; the pages are built first when they are not yet.
    TReminderPage& page(TReminderKind kind);
    // The held day references: the day name and the day of the month the weekly and monthly due tests
    // compare with.
    const QString& heldDayName() const { return m_heldDayName; }
    const QString& heldDayOfMonth() const { return m_heldDayOfMonth; }
    // The repeat period in minutes (hours x 60 + minutes as last taken, or the stored one); 0 = off.
    int interval() const { return m_interval; }

    // Builds the pages before the first show.
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The window's side of the scheduling: its state, its boxes and its sounds.
    class TSchedulingSide;

    void buildPages();
    void FormCreate();
    void FormShow();
    void FormHide();
    void FormClose();
    void btnHideClick();
    void PageControl1Changing(int leavingIndex);
    void PageControl1Change(int index);
    void spneditMinutesChange();

    // The scans of one second, in their order: the one-time scan with the clock labels, then weekly,
    // daily and monthly. next is the first still to run.
    struct TSecondScans {
        TDateTime now;
        int next = 0;
    };

    void tmrTimeTimer();
    void runSecondScans(TSecondScans scans);
    void deferRestOfSecond();
    // A step of the tick: what it fails with, or the settings it could not read, is shown as any handler's,
    // once the rest of the second is deferred. Inline, as it runs every second.
    template <typename Step> void runTickStep(const Step& step) {
        try {
            step();
        } catch (...) {
            showTickStepError(std::current_exception());
            return;
        }
        if (TSettingsStore::hasReports())
            showTickStepError(nullptr);
    }
    void showTickStepError(const std::exception_ptr& failure);
    void tmrEventTimer();
    void runTestAlerts(TReminderKind kind);
    // Changes made to the list files outside the program are read soon after, unless an edit is open
    // on the page: the files and their folder are watched (an editor's save replaces a file and so ends
    // the watch on it, which is set again).
    void watchListFiles();
    void rewatchListFiles();
    void reloadChangedLists();

    static int msecsToNextTick(const TDateTime& now);
    void queueScan(void (TfrmMain::*scan)());
    QStringList saveLists();
    void setRepeatPeriod(int minutes);
    void applyOuterBounds(int left, int top, int width, int height);
    void fitToWantedOuter();
    void showPage(int index);
    void resetPickers();
    // The weekly and monthly day fields to the day's name and day of the month.
    void setEntryDayFields(const QDate& today);
    // One alert, in its order: the desktop notification when it is switched on, then the sound (when one is
    // given) to its end, then the box.
    void raiseAlert(TReminderKind kind, const std::optional<QString>& waveFile, const QString& alertText);

    TMainWindowContext m_context;
    std::array<std::unique_ptr<TReminderList>, ReminderKindCount> m_lists;
    std::array<TPageState, ReminderKindCount> m_pageStates;
    QString m_heldDayName;
    QString m_heldDayOfMonth;
    // None until they are built.
    std::array<TReminderPage*, ReminderKindCount> m_pages{};
    TFileWatch* m_listWatcher = nullptr;
    QTimer* m_listReload = nullptr;
    std::array<QString, ReminderKindCount> m_reloadErrors; // the last one told for each list, not told again
    QTabWidget* PageControl1 = nullptr;
    QTimer* tmrTime = nullptr;
    QTimer* tmrEvent = nullptr;
    // The scans of the running second not yet started; taken by a queued call before a box opens.
    std::optional<TSecondScans> m_restOfSecond;
    // The second timer's slot is running and has not yet let the timer fire inside a box.
    bool m_inTickSlot = false;
    int m_interval = 0;
    int m_highlightedTab = -1;
    bool m_shownBefore = false;
    // The outer bounds the window is to have, the window manager's frame as last seen, and whether the
    // bounds still wait for the frame of this show.
    QRect m_wantedOuter;
    QMargins m_frame;
    bool m_frameFitPending = false;
    std::unique_ptr<TSchedulingSide> m_scheduling;
};
