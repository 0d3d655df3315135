#pragma once

#include "forms/accessible_role.h"

#include <windows.h>

#include <oleacc.h>

#include <string>

// What screen readers are told of one control in place of what the system says of it: its name (a
// progress bar has no text of its own to be named by, and a label's text may end in a blank kept for
// its look), its role (the address is a link), a result's figure as its value, a description that
// changes as the program runs (the overflow's explanation, what a calculation has told screen readers),
// and for a link the default action that opens it as a click does. The system's own accessible object of the control
// answers the rest: state, place, parent, focus.
//
// A COM object is destroyed only by its own Release, never through an interface pointer, and a COM
// interface has no virtual destructor: its table of functions is fixed by the interface. The check for a
// base without one is off for this class alone, whose own destructor is private.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
#endif
class AccessibleControl final : public IAccessible, public IOleWindow {
public:
    struct Facts {
        std::wstring name;
        LONG role = 0;               // 0: the system's
        bool valueIsText = false;    // the control's text is its value, not its name
        std::wstring defaultAction;  // empty: the system's; else the control's parent is told of a click
        std::wstring description;    // empty: the system's
    };

    // The MSAA role of the description's; 0: the system's own.
    static LONG RoleOf(AccessibleRole role);
    // Tells screen readers these facts of the control for as long as it exists, through its WM_GETOBJECT.
    static bool Serve(HWND control, Facts facts);
    // The served control's description from now on, and, when `told`, screen readers told that it
    // changed. False for a control that is not served.
    static bool Describe(HWND control, std::wstring description, bool told);

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argument) override;
    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;
    // IOleWindow, through which a screen reader finds the control's window
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL enterMode) override;

private:
    AccessibleControl(HWND control, IAccessible* standard, const Facts& facts);
    ~AccessibleControl();
    static LRESULT CALLBACK Subclass(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR facts);
    static LRESULT Answer(HWND control, WPARAM wParam, const Facts& facts);
    // The control's facts as they are now; nothing once it has gone.
    static Facts* Current(HWND control);

    LONG references_ = 1;
    HWND control_;
    IAccessible* standard_;
    Facts facts_;
};
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
