#pragma once

#include <qpa/qplatformintegration.h>

#include <memory>

class RefusingScreen;

// A window system for the tests of what the program does when one of its windows cannot be made: headless,
// as Qt's offscreen platform is (one screen, windows drawn into memory, the system's fonts), except that
// it refuses the window of every QWindow named in ORVELIN_REFUSED_WINDOWS, read at each window it is asked
// for, so that a test lifts or changes the refusal as it goes. The names are separated by commas; "*"
// refuses every window. Qt names the QWindow of a widget after the widget's object name as the window is
// made: Form1Window for the main window "Form1", AboutWindow, ProgressWindow; one without a name after its
// class at that moment, which may still be a base class's (a message box's is QMessageBoxClassWindow or
// QWidgetClassWindow), so that "*" is the sure way to refuse it. Qt then warns that it failed to create a
// platform window and goes on without one, as it does when a real window system runs out of resources.
//
// What it does is logged in the category orvelin.refusing: each window refused, and each window shown
// with its title and the texts and buttons a person sees in it, as screen readers read them. With
// ORVELIN_KEY_FOR_SHOWN_WINDOWS set to a key's name ("Return", "Escape"), that key is pressed in each
// window a moment after it shows, as a person who has read it would, and logged too: a program run as a
// process of its own is answered so.
class RefusingIntegration : public QPlatformIntegration {
public:
    RefusingIntegration();
    ~RefusingIntegration() override;
    RefusingIntegration(const RefusingIntegration&) = delete;
    RefusingIntegration& operator=(const RefusingIntegration&) = delete;

    void initialize() override;
    bool hasCapability(Capability capability) const override;
    QPlatformWindow* createPlatformWindow(QWindow* window) const override;
    QPlatformBackingStore* createPlatformBackingStore(QWindow* window) const override;
    QAbstractEventDispatcher* createEventDispatcher() const override;
    QPlatformFontDatabase* fontDatabase() const override;

private:
    std::unique_ptr<QPlatformFontDatabase> fonts_;
    // Qt's once added, which deletes it as it is removed.
    RefusingScreen* screen_ = nullptr;
};
