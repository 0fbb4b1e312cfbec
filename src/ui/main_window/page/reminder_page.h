// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/date_time.h"
#include "model/format_settings.h"
#include "model/reminder_kind.h"
#include "model/reminder_list.h"
#include "ui/main_window/page/page_state.h"

#include <QString>
#include <QWidget>

class QAction;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QHeaderView;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QShowEvent;
class QTimeEdit;
class QToolButton;
class TNumberSpinBox;
class TProgramFolders;
class TReminderListModel;
class TSettingsStore;
class TTabbedListBox;
class TUserPrompts;

// What a page needs from the rest of the program; every reference outlives the page.
struct TReminderPageContext {
    const TClock& clock;
    const TFormatSettings& formatSettings;
    TUserPrompts& prompts;          // boxes and the file dialog
    const TProgramFolders& folders; // where the glyph bitmaps are
    TSettingsStore& settings;       // where the button column's visibility is kept
};

// One page of the main window: the entry panel, the header, the list and the button column of one
// reminder kind, with its context menu. The four pages are this one class, built from a per-kind table.
// Every control carries its name as objectName (editRemind, btnDayOK, TabbedList3, pmuMonth, MoveUp2 ...).
// What it keeps for the rest of the program is in its state, which it shows from its creation on.
class TReminderPage : public QWidget {
    Q_OBJECT
public:
    TReminderPage(TReminderKind kind, TReminderList& list, TPageState& state, const TReminderPageContext& context,
                  QWidget* parent = nullptr);
    ~TReminderPage() override;

    TReminderKind kind() const { return m_kind; }
    TReminderList& list() { return m_list; }

    // The list control shows exactly the list's lines, none selected: the rows that changed since it was
    // last shown are changed; a page not yet shown is filled when it is shown.
    void showList();
    // "Remove &All" button and menu item enabled exactly when the list has lines.
    void updateRemoveAllEnabled();
    // Date picker / picking calendar to today, time picker to now.
    void resetPickers(const QDate& today, const TTime& now);
    // The date picker (DTPEvents, DTPDailyEvents) or picking calendar (DTPWeekEvents, DTPMonthEvents)
    // alone; the time picker keeps its time. The day rollover sets these.
    void setEntryDate(const QDate& date);
    // cbDay (weekly) / cbDays (monthly); nothing on the other pages.
    void setDayField(const QString& text);
    // stxtRemind / stxtWeek / stxtDaily / stxtMonth.
    void setClockText(const QString& text);
    // The alarm sound: the wave file and the "Play Sounds" check mark, as the state holds them.
    QString waveFile() const;
    void setWaveFile(const QString& file); // its change handler enables the play button and menu item
    bool playOn() const;
    void setPlayOn(bool on);
    // check.bmp while the sound is on, undo.bmp while off; throws EFOpenError "Cannot open file %s".
    void applyGlyph();
    // Shows or hides the button column, Hide/Show Buttons items opposite; writes nothing.
    void restoreButtonColumn(bool visible);

    // The page's operations, run as if their control had been clicked (whether or not it is enabled).
    // They throw on failure; the controls run them guarded.
    void Add();    // OK, Enter in the message field
    void Edit();   // "&Edit Message"
    void Cancel(); // Cancel; also run by the exit command
    void Remove(); // "&Remove Message ", "Delete Message", the Delete key
    void RemoveAll();
    void MoveUp();
    void MoveDown();
    void MoveToTop();
    void MoveToBottom();
    void HideButtons();
    void ShowButtons();
    void chooseSound(); // the file dialog
    void togglePlay();  // play button and "Play Sounds"

    // Typing goes into the message field from now on.
    void focusMessage();

protected:
    // The clock label is kept only while it can be seen: shown, it reads the clock at once.
    void showEvent(QShowEvent* event) override;

signals:
    void testRequested(TReminderKind kind);  // Test clicked: the main window runs the test alerts
    void pageSwitchRequested(int pageIndex); // context-menu items 1 to 3
    void closeRequested();                   // "&Close" button and Close item: the main window hides
    void intervalChanged();                  // a number of the repeat interval changed, typed or set (the state has it)

private:
    enum class TEntryOperation { eoAdd, eoEdit, eoCancel };

    // page_layout.cpp
    void buildEntryPanel(QGroupBox* box);
    void nameForAssistiveTechnology();
    void buildListPanel(QWidget* panel);
    void buildButtonColumn();
    void buildContextMenu();

    // entry_panel.cpp
    void applyEntryStates(TEntryOperation operation);
    void pickingCalendarClosed();
    void resetEntryFields();
    // Throws what the list has for the user to know (where a removed file's lines were kept), once.
    void tellNotes();
    QString whenText() const;

    // list_commands.cpp
    void setLineCommandsEnabled(bool enabled);
    void setMovesEnabled(bool enabled);
    void selectionChanged();
    void listKeyDown(int key);
    void runLineCommand(bool (*command)(TReminderList&, int));
    void setButtonColumn(bool visible, bool store);

    // alarm_sound.cpp
    void waveFileChanged();
    void loadGlyph(bool on);

    void setDayFieldTo(const QDate& date); // its day name or day of the month

    TReminderKind m_kind;
    TReminderList& m_list;
    TPageState& m_state;
    const TClock& m_clock;
    const TFormatSettings& m_formatSettings;
    TUserPrompts& m_prompts;
    const TProgramFolders& m_folders;
    TSettingsStore& m_settings;

    QLineEdit* m_message = nullptr;
    QDateEdit* m_datePicker = nullptr;      // DTPEvents / DTPDailyEvents
    QComboBox* m_dayField = nullptr;        // cbDay / cbDays
    QDateEdit* m_pickingCalendar = nullptr; // DTPWeekEvents / DTPMonthEvents
    QTimeEdit* m_timePicker = nullptr;
    QLabel* m_clockText = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_test = nullptr;
    TNumberSpinBox* m_hours = nullptr;
    TNumberSpinBox* m_minutes = nullptr;

    QHeaderView* m_header = nullptr;
    TTabbedListBox* m_listBox = nullptr;
    TReminderListModel* m_listModel = nullptr;
    QFrame* m_buttonColumn = nullptr;

    QPushButton* m_btnRemove = nullptr;
    QPushButton* m_btnEdit = nullptr;
    QPushButton* m_btnClearAll = nullptr;
    QPushButton* m_btnUp = nullptr;
    QPushButton* m_btnDown = nullptr;
    QPushButton* m_btnMoveTop = nullptr;
    QPushButton* m_btnMoveBottom = nullptr;
    QPushButton* m_btnSound = nullptr;
    QToolButton* m_btnPlay = nullptr;
    QPushButton* m_btnHideButtons = nullptr;
    QPushButton* m_btnClose = nullptr;

    // The message of the line taken out by Edit: as shown in the field, and its bytes in the file.
    struct TEditedMessage {
        QString shown;
        QByteArray bytes;
    };
    TEditedMessage m_editedMessage;

    QMenu* m_menu = nullptr;
    QAction* m_mnuDelete = nullptr;
    QAction* m_mnuEdit = nullptr;
    QAction* m_mnuRemoveAll = nullptr;
    QAction* m_mnuUp = nullptr;
    QAction* m_mnuDown = nullptr;
    QAction* m_mnuTop = nullptr;
    QAction* m_mnuBottom = nullptr;
    QAction* m_mnuSound = nullptr;
    QAction* m_mnuPlay = nullptr;
    QAction* m_mnuHideButtons = nullptr;
    QAction* m_mnuShowButtons = nullptr;
    QAction* m_mnuClose = nullptr;
};
