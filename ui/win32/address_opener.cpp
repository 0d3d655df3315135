#include "win32/address_opener.h"

#include "win32/library_function.h"
#include "win32/program_start.h"

AddressOpener SystemAddressOpener() {
    return [](HWND owner, const std::wstring& uri, const std::wstring& workingFolder) {
        // The shell may hand the request to a COM server: COM comes first, as its documentation asks.
        StartCom();
        using Execute = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
        static const auto execute = LibraryFunction<Execute>(L"shell32.dll", "ShellExecuteW");
        if (execute) {
            execute(owner, L"open", uri.c_str(), L"", workingFolder.c_str(), SW_SHOWNORMAL);
        }
    };
}
