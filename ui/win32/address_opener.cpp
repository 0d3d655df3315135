#include "win32/address_opener.h"

#include "win32/library_function.h"
#include "win32/native_text.h"
#include "win32/program_resources.h"

#include <string>

AddressOpener SystemAddressOpener() {
    return [](HWND owner, const wchar_t* operation, const wchar_t* file, const wchar_t* parameters,
              const wchar_t* folder, int showCommand) {
        // The shell may hand the request to a COM server: COM comes first, as its documentation asks.
        StartCom();
        using Execute = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
        static const auto execute = LibraryFunction<Execute>(L"shell32.dll", "ShellExecuteW");
        if (execute) {
            execute(owner, operation, file, parameters, folder, showCommand);
        }
    };
}

void OpenAddress(const AddressOpener& opener, HWND owner, std::string_view uri) {
    const std::wstring file = ToWide(uri);
    const std::wstring folder = ProgramFolder();
    opener(owner, L"open", file.c_str(), L"", folder.c_str(), SW_SHOWNORMAL);
}
