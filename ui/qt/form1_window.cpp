#include "qt/form1_window.h"

#include "forms/form1_description.h"
#include "forms/units.h"
#include "qt/about_window.h"
#include "qt/native_text.h"
#include "qt/progress_window.h"
#include "qt/push_button.h"
#include "qt/spoken_notice.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

Form1Window::Form1Window(std::string decimalSeparator, AddressOpener addressOpener, const Clock& clock)
    : DescribedWindow(Form1Description()),
      addressOpener_(std::move(addressOpener)),
      form1_(*this, clock, std::move(decimalSeparator)) {
    for (const auto& [control, widget] : Controls().Controls()) {
        if (control->kind == ControlKind::EntryBox) {
            connect(static_cast<QLineEdit*>(widget), &QLineEdit::textChanged, this,
                    [this, role = control->role](const QString& text) { form1_.Text_Change(role, ToUtf8(text)); });
        }
    }
    connect(Controls().WithRole<QPushButton>(ControlRole::Calculate), &QPushButton::clicked, this,
            [this] { form1_.Command1_Click(); });
    connect(Controls().WithRole<QPushButton>(ControlRole::OpenAbout), &QPushButton::clicked, this,
            [this] { form1_.Command2_Click(); });
    form1_.Form_Load();
}

Form1Window::~Form1Window() = default;

AboutWindow* Form1Window::About() const { return about_.get(); }

ProgressWindow* Form1Window::Progress() const { return progress_; }

void Form1Window::SetText(ControlRole role, std::string_view text) {
    const ControlDescription* described = Form1Description().WithRole(role);
    QWidget* control = Controls().WithRole(role);
    if (!described || !control) {
        return;
    }
    const QString shown = ToQString(text);
    const QString before = described->kind == ControlKind::EntryBox ? QString() : static_cast<QLabel*>(control)->text();
    OwnControls().SetText(*control, shown);
    if (described->kind != ControlKind::EntryBox && before != shown) {
        // A result keeps its label as its name; its figure is its text, and a screen reader is told it
        // changed.
        QAccessibleTextUpdateEvent changed(control, 0, before, shown);
        QAccessible::updateAccessibility(&changed);
    }
}

void Form1Window::SetTip(ControlRole role, std::string_view tip) {
    const ControlDescription* described = Form1Description().WithRole(role);
    QWidget* widget = Controls().WithRole(role);
    if (!described || !widget) {
        return;
    }
    const QString text = ToQString(tip);
    const int width = described->tipWidth;
    // Qt wraps a tip only when it is rich text, at a width of its own choosing: a table of the described
    // width gives its lines theirs. In pixels at 96 dpi, which Qt scales to the screen's each time the tip
    // shows, so that it follows a change of dpi with nothing to set again.
    widget->setToolTip(text.isEmpty() || width == 0 ? text
                                                    : QStringLiteral("<table width=\"%1\"><tr><td>%2</td></tr></table>")
                                                          .arg(TwipsToPixels(width, Controls().Dpi()))
                                                          .arg(text.toHtmlEscaped()));
    // Screen readers are given the words, not the table.
    widget->setAccessibleDescription(text);
    // The tip is the result's description while it shows.
    QAccessibleEvent changed(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void Form1Window::Announce(std::string_view text) {
    if (!notice_) {
        notice_ = new SpokenNotice(*this);
    }
    // After a long run the window is active again only once the window system has handed it back the
    // keyboard, and a screen reader then says the window and its focused control, cutting short what it
    // was saying: the notice waits for both, so that it is said last and in full.
    if (!isActiveWindow() && progressClosing_) {
        pendingNotice_ = ToQString(text);
        // Said all the same if the window system never hands the keyboard back.
        QTimer::singleShot(1000, this, [this] { SayPendingNotice(); });
        return;
    }
    notice_->Say(ToQString(text));
}

void Form1Window::SayPendingNotice() {
    progressClosing_ = false;
    if (!pendingNotice_.isEmpty()) {
        notice_->Say(std::exchange(pendingNotice_, QString()));
    }
}

bool Form1Window::ShowProgress() {
    // This window's input held back for the run by hand rather than by Qt's modality, which would also
    // drop the close that the window manager sends when the user closes this window during a run; and
    // rather than by disabling, which would turn every control grey for the run. Watched at the
    // application, since a shortcut reaches its control without passing through this window first.
    qApp->installEventFilter(this);
    progress_ = new ProgressWindow(*this, [this] { form1_.CancelRun(); });
    progress_->show();
    // A widget cannot fail to be made short of memory running out, which throws; its window on the
    // screen can be refused by the window system, and Qt goes on without it.
    if (!MadeOnScreen(*progress_)) {
        qApp->removeEventFilter(this);
        delete std::exchange(progress_, nullptr);
        return false;
    }
    BuiltWindow::ShowFocusAsOpened(*progress_,
                                   Controls().WithRole<PushButton>(ControlRole::Calculate)->PressedByPointer());
    return true;
}

void Form1Window::SetProgress(int value) {
    if (progress_) {
        progress_->SetProgress(value);
    }
}

void Form1Window::CloseProgress() {
    qApp->removeEventFilter(this);
    if (!progress_) {
        return;
    }
    const bool active = progress_->isActiveWindow();
    // Out of sight now, deleted by Qt once the event being handled, which may be its own, is done.
    progress_->hide();
    std::exchange(progress_, nullptr)->deleteLater();
    // The activation comes back here, and with it the focus to the control that had it.
    if (active && isVisible()) {
        activateWindow();
        progressClosing_ = true;
    }
}

bool Form1Window::LetEventsThrough() {
    // Qt asks this program to end only when its last window has closed, and this window's close reaches
    // Form1 first, which ends the run itself: there is no request for the run to hear.
    QCoreApplication::processEvents();
    return true;
}

void Form1Window::HideMainWindow() { hide(); }

void Form1Window::CloseMainWindow() {
    close();
    // Qt ends the program with the last window only when that window was still in sight as it closed,
    // and this one went out of sight when the run was asked to stop: the rule is applied here.
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool othersShow = std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
        return window->isVisible() && !window->parentWidget() && window->testAttribute(Qt::WA_QuitOnClose);
    });
    if (!othersShow && QApplication::quitOnLastWindowClosed()) {
        QCoreApplication::quit();
    }
}

bool Form1Window::CreateAbout() {
    // Its window on the screen made now, as ShowProgress's, so that one the window system refuses is told
    // before it is raised.
    about_ = std::make_unique<AboutWindow>(addressOpener_, [this] {
        about_.release()->deleteLater();
        form1_.About_Unload();
    });
    if (!MadeOnScreen(*about_)) {
        about_.reset();
        return false;
    }
    return true;
}

void Form1Window::RaiseAbout() {
    if (!about_) {
        return;
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
    BuiltWindow::ShowFocusAsOpened(*about_,
                                   Controls().WithRole<PushButton>(ControlRole::OpenAbout)->PressedByPointer());
}

void Form1Window::TellUser(std::string_view text) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), ToQString(text), QMessageBox::Ok, this);
    // Over this window alone, as on every system: the About window goes on meanwhile.
    box.setWindowModality(Qt::WindowModal);
    // A box the window system refuses would wait, unseen, for ever.
    if (MadeOnScreen(box)) {
        box.exec();
    }
}

void Form1Window::closeEvent(QCloseEvent* event) {
    // During a calculation the window goes out of sight now and Form1 closes it once the run has stopped.
    if (form1_.Form_QueryUnload()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void Form1Window::OnActivated() {
    // Once Qt has given the focus back to its control too, which it does right after the activation: a
    // screen reader says the focused control as it comes, cutting short what it was saying.
    if (!pendingNotice_.isEmpty()) {
        QTimer::singleShot(0, this, [this] { SayPendingNotice(); });
    }
}

bool Form1Window::eventFilter(QObject* watched, QEvent* event) {
    // Only installed during a run. What a person's mouse, keyboard, pen or finger sends to this window,
    // its controls or their shortcuts goes nowhere; everything else, the close among it, and the other
    // windows' input go on as usual. The window system's events are stopped at this window's QWindow,
    // before Qt hands them on: by the time a control sees a press, Qt has already given it the focus.
    QObject* object = watched;
    while (object && object != windowHandle() && !object->isWidgetType()) {
        object = object->parent();
    }
    if (!object || (object != windowHandle() && static_cast<QWidget*>(object)->window() != this)) {
        return false;
    }
    switch (event->type()) {
    case QEvent::WindowActivate:
        // A window manager gives this window the keyboard when it is clicked; the keyboard belongs to the
        // progress window, whose Escape and Space end the run.
        if (watched == this && progress_ && progress_->isVisible()) {
            progress_->activateWindow();
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
    case QEvent::ToolTip:
    case QEvent::ContextMenu:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}
