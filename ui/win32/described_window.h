#pragma once

#include "built_controls.h"
#include "native_window.h"

#include <optional>

// A window built from its description, with what every such window does alike: its size for its dpi and
// its icons, the colours, background and pictures of its controls, the icon pointer, the focus kept
// across activations, and a new layout when it moves to a screen of another dpi.
class DescribedWindow : public NativeWindow {
public:
    ~DescribedWindow() override;

    // Present once the window exists.
    const BuiltControls& Controls() const { return *controls_; }

protected:
    explicit DescribedWindow(const WindowDescription& description);

    // Creates the window and its controls. Its client area takes the described size at the window's dpi,
    // at the described place or, when there is none, where the system puts new windows.
    void CreateDescribed(const wchar_t* className, DWORD style, HWND owner, bool programWindow);
    BuiltControls& OwnControls() { return *controls_; }

    // Once the controls exist, before the window is first shown.
    virtual void OnCreated() {}
    // A notification from one of the controls.
    virtual void OnControl(const ControlDescription& /*control*/, int /*code*/) {}
    // Enter (IDOK) and Escape (IDCANCEL), as the dialog manager sends them: nothing by default, since no
    // button of the windows is a default or a cancel button.
    virtual void OnDialogKey(int /*id*/) {}

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void FitToDpi(int dpi, std::optional<POINT> topLeft);
    // The window's icons and the icon pointer, at the sizes of the dpi.
    void SetIcons(int dpi);

    const WindowDescription& description_;
    std::optional<BuiltControls> controls_;
    HWND focus_ = nullptr;
    IconHandle bigIcon_;
    IconHandle smallIcon_;
    IconHandle iconPointer_;
};
