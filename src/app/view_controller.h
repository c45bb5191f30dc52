#pragma once
// Every tool screen derives from ViewControllerBase and is made by its storyboard identifier
// through the one registry ("mainAnalyzer", "splitTaker", ...). The launcher itself keeps the
// product's class name ViewController, so the base carries a suffix.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

namespace gt {

class ViewControllerBase : public QWidget {
    Q_OBJECT
public:
    explicit ViewControllerBase(QWidget* parent = nullptr);

    // Called once, before the screen is first shown.
    virtual void viewDidLoad() {}
    // Called every time the screen is about to be shown.
    virtual void viewWillAppear() {}

    // Shows the controller in a window of its own, deleted when closed, sized and placed to fit
    // the screen.
    void presentInNewWindow();

public slots:
    // Every screen answers the menu's update check: a check that reports a current version too.
    void checkforupdates();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool loaded_ = false;
    bool fitOnShow_ = false;
};

using ControllerFactory = std::function<std::unique_ptr<ViewControllerBase>()>;

// Tool libraries register their screens from one function each (registerXxxScreens), called
// by the application at start; static registrars would be dropped by the linker.
void registerController(const QString& identifier, ControllerFactory factory);
bool isControllerRegistered(const QString& identifier);
// Every registered identifier, in alphabetical order (for the screen audit).
QStringList registeredControllerIdentifiers();
std::unique_ptr<ViewControllerBase> instantiateController(const QString& identifier);

}  // namespace gt
