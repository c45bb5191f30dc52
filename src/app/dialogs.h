#pragma once
// Alerts, open panels and save panels all go through one service. The real one shows
// QMessageBox / QFileDialog; tests install a scripted one that records every request and
// answers from a script, so no test ever blocks on a modal dialog.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace gt {

struct AlertRequest {
    QString message;          // the bold first line
    QString informativeText;  // the smaller text below it, may be empty
    QStringList buttons;      // in order; an empty list means one "Ok" button
};

// A check box shown with a panel, under its file list: the panel opens it as `checked` and
// writes back what the user left it at when the panel was accepted.
struct PanelOption {
    QString title;
    bool checked = false;
};

struct OpenPanelRequest {
    QString title;
    QString message;  // a line of advice shown in the panel, may be empty
    QString directory;
    QStringList extensions;  // without dots; empty means any file
    bool chooseFiles = true;
    bool chooseDirectories = false;
    bool allowsMultipleSelection = false;
    // The panel's check boxes, owned by the asker; null: none. A cancelled panel leaves them.
    std::vector<PanelOption>* options = nullptr;
};

struct SavePanelRequest {
    QString title;
    QString directory;
    QString suggestedName;
    QStringList extensions;
    QString prompt = {};          // the save button's title; empty: the panel's own
    QString nameFieldLabel = {};  // the label of the name field; empty: the panel's own
};

// A password asked for, never shown as typed.
struct PasswordRequest {
    QString message;          // the bold first line
    QString informativeText;  // what the password is for
    QString keepLabel;        // the check box that offers to keep it; empty: none offered
};

// A long task the user started, shown with its progress and a Cancel button until the task
// drops the window it was given.
struct ProgressRequest {
    QString message;               // what is under way ("Downloading the installer")
    QString informativeText;       // what it works on, may be empty
    std::function<void()> cancel;  // called once, from the main thread, when Cancel is pressed
};

class ProgressWindow {
public:
    virtual ~ProgressWindow() = default;
    // `total` < 0: not known, the bar shows that work goes on.
    virtual void setProgress(qint64 done, qint64 total) = 0;
};

struct PasswordAnswer {
    QString password;
    bool keep = false;  // the check box was ticked
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Returns the index of the chosen button (0 for the first).
    virtual int alert(const AlertRequest& request) = 0;
    // Returns the chosen paths, or nothing when the user cancelled.
    virtual std::optional<QStringList> openPanel(const OpenPanelRequest& request) = 0;
    virtual std::optional<QString> savePanel(const SavePanelRequest& request) = 0;
    // Nothing when the user cancelled (or the service cannot ask).
    virtual std::optional<PasswordAnswer> askPassword(const PasswordRequest&) { return std::nullopt; }
    // Shows a task's progress with Cancel; none when the service shows no windows.
    virtual std::unique_ptr<ProgressWindow> showProgress(const ProgressRequest&) { return nullptr; }

    // The common one-button message.
    void message(const QString& text, const QString& informative = {}) {
        alert(AlertRequest{text, informative, {}});
    }
};

}  // namespace gt
