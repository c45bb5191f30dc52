#pragma once
// A dialogs service for tests: records every request and answers from a script. An alert
// with no scripted answer takes its first button; a panel with none is cancelled.
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "app/dialogs.h"

namespace gt::test {

class ScriptedDialogs final : public Dialogs {
public:
    int alert(const AlertRequest& request) override;
    std::optional<QStringList> openPanel(const OpenPanelRequest& request) override;
    std::optional<QString> savePanel(const SavePanelRequest& request) override;
    std::optional<PasswordAnswer> askPassword(const PasswordRequest& request) override;
    // Records the request; the test presses Cancel with pressCancel().
    std::unique_ptr<ProgressWindow> showProgress(const ProgressRequest& request) override;

    // Script the next answers, in order.
    void answerAlert(int buttonIndex) { alertAnswers.push_back(buttonIndex); }
    // A chosen panel also sets its check boxes, in order, to `options` (none given: left as
    // the panel opened them).
    void answerOpenPanel(QStringList paths, std::vector<bool> options = {}) {
        openAnswers.push_back({true, std::move(paths), std::move(options)});
    }
    void cancelOpenPanel() { openAnswers.push_back({false, {}, {}}); }
    void answerSavePanel(QString path) { saveAnswers.push_back({true, std::move(path)}); }
    void cancelSavePanel() { saveAnswers.push_back({false, {}}); }
    // A password question with no scripted answer is cancelled.
    void answerPassword(QString password, bool keep = false) {
        passwordAnswers.push_back(PasswordAnswer{std::move(password), keep});
    }

    std::vector<AlertRequest> alerts;
    std::vector<OpenPanelRequest> openPanels;                // `options` is not kept: see openPanelOptions
    std::vector<std::vector<PanelOption>> openPanelOptions;  // each panel's boxes as it opened
    std::vector<SavePanelRequest> savePanels;
    std::vector<PasswordRequest> passwordRequests;
    std::vector<ProgressRequest> progressRequests;
    // Whether the last progress window is still shown, and what it last showed.
    bool progressShown() const { return *progressOpen_; }
    std::pair<qint64, qint64> lastProgress() const { return *progress_; }
    // Cancel pressed on the last progress window.
    void pressCancel() {
        if (!progressRequests.empty() && progressRequests.back().cancel) progressRequests.back().cancel();
    }

private:
    std::deque<int> alertAnswers;
    struct OpenAnswer {
        bool chosen;
        QStringList paths;
        std::vector<bool> options;
    };
    std::deque<OpenAnswer> openAnswers;
    std::deque<std::pair<bool, QString>> saveAnswers;
    std::deque<PasswordAnswer> passwordAnswers;
    std::shared_ptr<bool> progressOpen_ = std::make_shared<bool>(false);
    std::shared_ptr<std::pair<qint64, qint64>> progress_ = std::make_shared<std::pair<qint64, qint64>>(0, 0);
};

}  // namespace gt::test
