#pragma once

#include "win32/built_window.h"
#include "win32/native_window.h"

#include <optional>

// A window built from its description, with what every such window does alike: its size for its dpi and
// its icons, the colours, background and pictures of its controls, the icon pointer, the focus kept
// across activations, and a new layout when it moves to a screen of another dpi.
class DescribedWindow : public NativeWindow {
public:
    ~DescribedWindow() override;

    // Present once the window exists.
    const BuiltWindow& Controls() const { return *controls_; }

protected:
    explicit DescribedWindow(const WindowDescription& description);

    // Creates the window and its controls; false when it cannot be made whole, and nothing else: what
    // follows is the caller's to decide. Its client area takes the described size at the window's dpi, at the described
    // place or, when there is none, where the system puts new windows. `style` is the frame of a window of fixed size;
    // a resizable description adds a sizing border and the maximise box.
    bool CreateDescribed(const wchar_t* className, DWORD style, HWND owner, WindowRole role);
    BuiltWindow& OwnControls() { return *controls_; }

    // Once the controls exist, before the window is first shown; false when what it adds to them cannot be
    // made, and the window is not made either.
    virtual bool OnCreated() { return true; }
    // A notification from one of the controls.
    virtual void OnControl(const ControlDescription& /*control*/, int /*code*/) {}
    // Escape (IDCANCEL), as the dialog manager sends it: nothing by default, since no button of the
    // windows is a cancel button. Enter presses the focused button, and nothing when none has the focus.
    virtual void OnDialogKey(int /*id*/) {}

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The window at `dpi` as it is made, and as its dpi changes without a rectangle from the system: its
    // frame for the dpi, the client area made whole, centred over its owner where it is described so, and
    // kept in the work area.
    void FitToDpi(int dpi);
    // The window at a new `dpi` in the rectangle the system suggests: the whole of it when the controls are
    // laid out at that dpi; where they are laid out at a smaller one, since the window would not fit, only
    // its place, and from there its own frame for the dpi.
    void FitToSuggestion(int dpi, const RECT& suggested);
    // The window's rectangle around the described client area, laid out at the controls' dpi, with the
    // frame the system draws at `dpi`: at the described place, or where the window is when none is
    // described.
    RECT FrameForDpi(int dpi) const;
    // The window, given `frame`, grows or shrinks by what its client area lacks of the described size,
    // where the frame the system draws is not the one it predicts.
    void CompleteClientArea(const RECT& frame);
    // Frame over frame over its owner's middle, where the description puts it there.
    void CentreOnOwner();
    // Moves the window, frame included, into the work area of its screen by the least distance, when it
    // is not inside already.
    void KeepInWorkArea();
    // WM_COMMAND: from a control, or from the dialog manager for Enter and Escape.
    void Command(int id, HWND from, UINT code);
    void PressFocusedButton();
    // The window's own icons, at the sizes of the dpi, in place of its class's.
    void SetIcons(int dpi);
    // The icon pointer, where a control has it, at the size of the dpi.
    void SetIconPointer(int dpi);
    // The user's colours have changed: the window and its controls take them, and are drawn again.
    void FollowScheme();
    // What screen readers are told the window is, where the system would tell them otherwise.
    void ServeRole();

    const WindowDescription& description_;
    std::optional<BuiltWindow> controls_;
    HWND focus_ = nullptr;
    IconHandle bigIcon_;
    IconHandle smallIcon_;
    IconHandle iconPointer_;
};
