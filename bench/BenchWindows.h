// What the benchmarks that drive Orvelle.exe from outside share: their own folder (where the
// program's binaries are) and, under Wine, whether its X11 driver manages the top-level windows.
#pragma once
#include <windows.h>

#include <string>

// The folder of this benchmark, without a final backslash.
inline std::wstring BenchOwnFolder()
{
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder = path;
    return folder.substr(0, folder.rfind(L'\\'));
}

// Under Wine, whether its X11 driver manages the top-level windows (as on a desktop, where a
// window manager confirms each window hidden) is read by each program at its start from this value.
inline const wchar_t* const kWineX11Key = L"Software\\Wine\\X11 Driver";

inline bool UnderWine()
{
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// The value "Managed" as it is (empty when absent), or set ("" deletes it).
inline std::wstring WineManagedValue()
{
    wchar_t value[16] = {};
    DWORD size = sizeof value;
    if (::RegGetValueW(HKEY_CURRENT_USER, kWineX11Key, L"Managed", RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
        return std::wstring();
    return value;
}

inline void SetWineManaged(const std::wstring& value)
{
    HKEY key = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, kWineX11Key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    if (value.empty())
        ::RegDeleteValueW(key, L"Managed");
    else
        ::RegSetValueExW(key, L"Managed", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                         static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(key);
}
