// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QUrl>
#include <optional>

#include "platform/system_data.h"

class QFrame;
class QLabel;
class QPushButton;
class TUserPrompts;
class TVersionInfo;

// The About dialog: the program's name, version and comments from its version block, who the system
// is registered to, and buttons for the maker's web page, a mail to the author and the system
// information tool. Created hidden; show() it without blocking, OK, Enter or Escape hide it again.
// What it shows is read once, at creation.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    // `systemData` gives the registration labels and starts the system information tool, `prompts` opens the
    // web page and the mail; both must outlive the box. `versionBlock` is shown in place of the program's own.
    TAboutBox(const TSystemData& systemData, TUserPrompts& prompts, QWidget* parent = nullptr,
              const std::optional<QByteArray>& versionBlock = std::nullopt);

    // One more line under the registration: the date and time forms the lists are written in.
    void showListForms(const QString& described);

    // Where the company and "Send Mail" buttons lead; set at build time.
    static QUrl webPageUrl();
    static QUrl mailUrl();

protected:
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void fitContents();
    // Under a language written from right to left the places are mirrored within their panels; again, back.
    void mirrorPlaces();
    void OKButtonClick();
    void CompanyNameClick(); // the company button, captioned with the company name, opens the web page
    void SendMailClick();
    void btnSysInfoClick();

    const TSystemData& m_systemData;
    TUserPrompts& m_prompts;

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Comments;
    QFrame* pnlUser;
    QPushButton* CompanyName;
    QPushButton* SendMail;
    QPushButton* btnSysInfo;
    QLabel* lblRegistered;
    QLabel* lblUser;
    QLabel* lblCompany;
    QLabel* lblWinVersion;
    QLabel* lblVerNumber;
    QLabel* lblForms;
    QPushButton* OKButton;
    TVersionInfo* VersionInfo1;
    // Set once every control exists, so that font and style changes may lay them out.
    bool m_built = false;
    bool m_mirrored = false;
};
