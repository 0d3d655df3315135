#include "win32/accessible_control.h"

#include "win32/library_function.h"
#include "win32/native_text.h"
#include "win32/program_start.h"

#include <commctrl.h>

#include <new>
#include <utility>

namespace {

// oleacc and oleaut32 are loaded the first time a screen reader asks, never at start.
using CreateStandard = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
using ResultFromObject = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
using AllocString = BSTR(WINAPI*)(const OLECHAR*);

// Asked of a served control, through its subclass: its facts as they are now. In the range Windows keeps
// for a program's own messages, which no control of the system's uses.
constexpr UINT kFactsAsked = WM_APP + 0x2A;

// Other children, and variants of another type, are left to the standard object.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// Hands the caller a new BSTR, which the caller frees. A missing oleaut32 function is reported as
// lack of memory too, as both leave the result null.
HRESULT Give(const std::wstring& text, BSTR* out) {
    if (!out) {
        return E_POINTER;
    }
    static const auto allocString = LibraryFunction<AllocString>(L"oleaut32.dll", "SysAllocString");
    *out = allocString ? allocString(text.c_str()) : nullptr;
    return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

LONG AccessibleControl::RoleOf(AccessibleRole role) {
    switch (role) {
    case AccessibleRole::Default:
    case AccessibleRole::Window:  // the client area of a top-level window, as the system has it
        break;
    case AccessibleRole::Link:
        return ROLE_SYSTEM_LINK;
    case AccessibleRole::ProgressBar:
        return ROLE_SYSTEM_PROGRESSBAR;
    case AccessibleRole::Dialog:
        return ROLE_SYSTEM_DIALOG;
    }
    return 0;  // the system's
}

// Call it once for a control, on the thread that owns it: a second call would replace the pointer
// kept under the same subclass id, and the first Facts would never be deleted. On false nothing
// stays attached and the control answers as before.
bool AccessibleControl::Serve(HWND control, Facts facts) {
    auto* kept = new (std::nothrow) Facts(std::move(facts));
    if (!kept) {
        return false;
    }
    if (!SetWindowSubclass(control, &AccessibleControl::Subclass, 0, reinterpret_cast<DWORD_PTR>(kept))) {
        delete kept;
        return false;
    }
    return true;
}

AccessibleControl::Facts* AccessibleControl::Current(HWND control) {
    // Nothing (0) from a window that has gone, or that is not served and does not know the message.
    return reinterpret_cast<Facts*>(SendMessageW(control, kFactsAsked, 0, 0));
}

bool AccessibleControl::Describe(HWND control, std::wstring description, bool told) {
    Facts* facts = Current(control);
    if (!facts) {
        return false;
    }
    facts->description = std::move(description);
    if (told) {
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control, OBJID_CLIENT, CHILDID_SELF);
    }
    return true;
}

LRESULT CALLBACK AccessibleControl::Subclass(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                             DWORD_PTR data) {
    auto* facts = reinterpret_cast<Facts*>(data);
    switch (message) {
    case kFactsAsked:
        return reinterpret_cast<LRESULT>(facts);
    case WM_GETOBJECT:
        // The object id comes as a 32-bit value in a wider parameter.
        if (static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT) {
            if (const LRESULT answer = Answer(control, wParam, *facts)) {
                return answer;
            }
        }
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(control, &AccessibleControl::Subclass, 0);
        delete facts;
        return DefSubclassProc(control, message, wParam, lParam);
    default:
        break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

// Gives the message result for WM_GETOBJECT, or zero when a library function, the standard object
// or memory cannot be had.
LRESULT AccessibleControl::Answer(HWND control, WPARAM wParam, const Facts& facts) {
    static const auto createStandard = LibraryFunction<CreateStandard>(L"oleacc.dll", "CreateStdAccessibleObject");
    static const auto resultFromObject = LibraryFunction<ResultFromObject>(L"oleacc.dll", "LresultFromObject");
    // The answer is marshalled through COM, which the thread may not have started yet.
    StartCom();
    IAccessible* standard = nullptr;
    if (!createStandard || !resultFromObject ||
        FAILED(createStandard(control, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard)))) {
        return 0;
    }
    // Left to the system's answer when there is no memory for this one.
    AccessibleControl* accessible = nullptr;
    try {
        accessible = new AccessibleControl(control, standard, facts);
    } catch (...) {
        // No AccessibleControl exists to release the standard object in its destructor, so its
        // reference is given up here.
        standard->Release();
        return 0;
    }
    // The result holds its own reference, which the screen reader's side takes over.
    const LRESULT answer = resultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(accessible));
    accessible->Release();
    // LresultFromObject reports failure as a negative error code, which must not reach the screen
    // reader as an answer; it becomes zero, so that Subclass falls back to the default.
    return answer > 0 ? answer : 0;
}

// Takes over the caller's reference to the standard object without adding one; the destructor
// releases it.
AccessibleControl::AccessibleControl(HWND control, IAccessible* standard, const Facts& facts)
    : control_(control), standard_(standard), facts_(facts) {}

AccessibleControl::~AccessibleControl() { standard_->Release(); }

// IUnknown is always given through the IAccessible base: the class has two COM bases, and COM
// compares objects by their IUnknown pointer, which must be the same at each request.
HRESULT AccessibleControl::QueryInterface(REFIID iid, void** object) {
    if (!object) {
        return E_POINTER;
    }
    if (IsEqualIID(iid, __uuidof(IUnknown)) || IsEqualIID(iid, __uuidof(IDispatch)) ||
        IsEqualIID(iid, __uuidof(IAccessible))) {
        *object = static_cast<IAccessible*>(this);
    } else if (IsEqualIID(iid, __uuidof(IOleWindow))) {
        *object = static_cast<IOleWindow*>(this);
    } else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG AccessibleControl::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG AccessibleControl::Release() {
    // The count is kept in a local because the member is gone after the delete.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) {
        delete this;
    }
    return static_cast<ULONG>(left);
}

HRESULT AccessibleControl::GetTypeInfoCount(UINT* count) { return standard_->GetTypeInfoCount(count); }

HRESULT AccessibleControl::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) {
    return standard_->GetTypeInfo(index, locale, info);
}

HRESULT AccessibleControl::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) {
    return standard_->GetIDsOfNames(iid, names, count, locale, ids);
}

HRESULT AccessibleControl::Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                  VARIANT* result, EXCEPINFO* exception, UINT* argument) {
    return standard_->Invoke(id, iid, locale, flags, parameters, result, exception, argument);
}

HRESULT AccessibleControl::get_accParent(IDispatch** parent) { return standard_->get_accParent(parent); }

HRESULT AccessibleControl::get_accChildCount(long* count) { return standard_->get_accChildCount(count); }

// Child objects are the standard object's own and are not wrapped, so the facts never apply to
// them.
HRESULT AccessibleControl::get_accChild(VARIANT child, IDispatch** object) {
    return standard_->get_accChild(child, object);
}

// Unlike the role and the default action, the name has no value that means "use the standard one":
// it replaces the standard name even when empty.
HRESULT AccessibleControl::get_accName(VARIANT child, BSTR* name) {
    return IsSelf(child) ? Give(facts_.name, name) : standard_->get_accName(child, name);
}

HRESULT AccessibleControl::get_accValue(VARIANT child, BSTR* value) {
    if (IsSelf(child) && facts_.valueIsText) {
        // The text is read at each call, so it follows what the control shows now. Reading it may
        // throw, and no exception may cross a COM call, hence the error code.
        try {
            return Give(WindowText(control_), value);
        } catch (...) {
            return E_OUTOFMEMORY;
        }
    }
    return standard_->get_accValue(child, value);
}

HRESULT AccessibleControl::get_accDescription(VARIANT child, BSTR* description) {
    // As it is when asked, not as it was when the screen reader got this object.
    if (const Facts* facts = IsSelf(child) ? Current(control_) : nullptr; facts && !facts->description.empty()) {
        try {
            return Give(facts->description, description);
        } catch (...) {
            return E_OUTOFMEMORY;
        }
    }
    return standard_->get_accDescription(child, description);
}

HRESULT AccessibleControl::get_accRole(VARIANT child, VARIANT* role) {
    // A role of zero in the facts leaves the standard role in place.
    if (IsSelf(child) && facts_.role != 0) {
        if (!role) {
            return E_POINTER;
        }
        role->vt = VT_I4;
        role->lVal = facts_.role;
        return S_OK;
    }
    return standard_->get_accRole(child, role);
}

HRESULT AccessibleControl::get_accState(VARIANT child, VARIANT* state) {
    // The standard state comes first and the link flag is added to it, so the other flags survive:
    // focusable, 0x100000, becomes 0x500000 with linked, 0x400000. A failed call or a state that
    // is not an integer is returned untouched.
    const HRESULT result = standard_->get_accState(child, state);
    // A link says so in its state too, as the system's own links do.
    if (SUCCEEDED(result) && IsSelf(child) && facts_.role == ROLE_SYSTEM_LINK && state && state->vt == VT_I4) {
        state->lVal |= STATE_SYSTEM_LINKED;
    }
    return result;
}

HRESULT AccessibleControl::get_accHelp(VARIANT child, BSTR* help) { return standard_->get_accHelp(child, help); }

HRESULT AccessibleControl::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
    return standard_->get_accHelpTopic(file, child, topic);
}

HRESULT AccessibleControl::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return standard_->get_accKeyboardShortcut(child, shortcut);
}

HRESULT AccessibleControl::get_accFocus(VARIANT* child) { return standard_->get_accFocus(child); }

HRESULT AccessibleControl::get_accSelection(VARIANT* children) { return standard_->get_accSelection(children); }

HRESULT AccessibleControl::get_accDefaultAction(VARIANT child, BSTR* action) {
    // The same test as in accDoDefaultAction, so that the action named here is the one carried out
    // there; keep the two alike.
    if (IsSelf(child) && !facts_.defaultAction.empty()) {
        return Give(facts_.defaultAction, action);
    }
    return standard_->get_accDefaultAction(child, action);
}

HRESULT AccessibleControl::accSelect(long flags, VARIANT child) { return standard_->accSelect(flags, child); }

HRESULT AccessibleControl::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
    return standard_->accLocation(left, top, width, height, child);
}

HRESULT AccessibleControl::accNavigate(long direction, VARIANT start, VARIANT* end) {
    return standard_->accNavigate(direction, start, end);
}

HRESULT AccessibleControl::accHitTest(long left, long top, VARIANT* child) {
    return standard_->accHitTest(left, top, child);
}

// The parent gets the same WM_COMMAND as for a mouse click, and so handles both in one place.
// STN_CLICKED is 0, so a control with id 12 sends 12 as wParam. S_OK says only that the message
// was queued, not that the action succeeded.
HRESULT AccessibleControl::accDoDefaultAction(VARIANT child) {
    if (IsSelf(child) && !facts_.defaultAction.empty()) {
        // Posted, as a click is reported, so that the address opens after the screen reader's call returns.
        if (!PostMessageW(::GetParent(control_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control_), STN_CLICKED),
                          reinterpret_cast<LPARAM>(control_))) {
            return E_FAIL;
        }
        return S_OK;
    }
    return standard_->accDoDefaultAction(child);
}

// Goes to the standard object alone: the facts do not change, and get_accName still gives their
// name for the control itself.
HRESULT AccessibleControl::put_accName(VARIANT child, BSTR name) { return standard_->put_accName(child, name); }

HRESULT AccessibleControl::put_accValue(VARIANT child, BSTR value) { return standard_->put_accValue(child, value); }

// Part of IOleWindow, through which a client finds the window behind the object.
HRESULT AccessibleControl::GetWindow(HWND* window) {
    if (!window) {
        return E_POINTER;
    }
    *window = control_;
    return S_OK;
}

HRESULT AccessibleControl::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }
