// Reads the resources of the Windows program back through the Windows API from this test program,
// which links the same resource script: the icon MAINICON with its pictures of 16, 32, 48 and 256
// pixels, and the file and product version, the project's version with a fourth part 0.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<char> OwnVersionInfo() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(path, &handle);
    std::vector<char> info(size);
    if (size == 0 || !GetFileVersionInfoA(path, 0, size, info.data())) info.clear();
    return info;
}

std::string StringValue(std::vector<char>& info, const char* name) {
    void* value = nullptr;
    UINT length = 0;
    const std::string key = std::string("\\StringFileInfo\\040904E4\\") + name;
    if (!VerQueryValueA(info.data(), key.c_str(), &value, &length) || length == 0) return {};
    return static_cast<const char*>(value);
}

// Returns the sizes of the pictures in the icon group `name`, in the order of the group's directory
// (a group entry: width and height as bytes, 0 for 256, then 12 more bytes).
std::vector<int> IconGroupSizes(HMODULE module, const char* name) {
    constexpr std::size_t kHeader = 6;
    constexpr std::size_t kEntry = 14;
    std::vector<int> sizes;
    HRSRC found = FindResourceA(module, name, MAKEINTRESOURCEA(14));  // RT_GROUP_ICON
    if (found == nullptr) return sizes;
    const auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, found)));
    const DWORD length = SizeofResource(module, found);
    if (bytes == nullptr || length < kHeader) return sizes;
    std::uint16_t count = 0;
    std::memcpy(&count, bytes + 4, sizeof count);
    for (std::size_t i = 0; i < count && kHeader + (i + 1) * kEntry <= length; ++i) {
        const std::uint8_t width = bytes[kHeader + i * kEntry];
        const std::uint8_t height = bytes[kHeader + i * kEntry + 1];
        sizes.push_back(width == height ? (width == 0 ? 256 : width) : -1);
    }
    return sizes;
}

}  // namespace

TEST(Resources, MainIconHoldsEverySize) {
    EXPECT_EQ(IconGroupSizes(GetModuleHandleA(nullptr), "MAINICON"),
              (std::vector<int>{16, 32, 48, 256}));
}

TEST(Resources, MainIconIs32By32) {
    const HMODULE self = GetModuleHandleA(nullptr);
    ASSERT_NE(FindResourceA(self, "MAINICON", MAKEINTRESOURCEA(14)), nullptr);  // RT_GROUP_ICON
    const auto icon =
        static_cast<HICON>(LoadImageA(self, "MAINICON", IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    ASSERT_NE(icon, nullptr);
    ICONINFO parts{};
    ASSERT_TRUE(GetIconInfo(icon, &parts));
    BITMAP colour{};
    ASSERT_NE(GetObjectA(parts.hbmColor, sizeof colour, &colour), 0);
    EXPECT_EQ(colour.bmWidth, 32);
    EXPECT_EQ(colour.bmHeight, 32);
    DeleteObject(parts.hbmColor);
    DeleteObject(parts.hbmMask);
    DestroyIcon(icon);
}

TEST(Resources, VersionIsTheProjects) {
    std::vector<char> info = OwnVersionInfo();
    ASSERT_FALSE(info.empty());
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_GE(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDU);
    // The high word holds the major and minor parts, the low word the patch part and 0.
    const auto high = static_cast<DWORD>(MAKELONG(QUINDLE_VERSION_MINOR, QUINDLE_VERSION_MAJOR));
    const auto low = static_cast<DWORD>(MAKELONG(0, QUINDLE_VERSION_PATCH));
    EXPECT_EQ(fixed->dwFileVersionMS, high);
    EXPECT_EQ(fixed->dwFileVersionLS, low);
    EXPECT_EQ(fixed->dwProductVersionMS, high);
    EXPECT_EQ(fixed->dwProductVersionLS, low);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(StringValue(info, "FileVersion"), QUINDLE_FILE_VERSION);
    EXPECT_EQ(StringValue(info, "ProductVersion"), QUINDLE_PRODUCT_VERSION);
    EXPECT_EQ(StringValue(info, "ProductName"), "Quindle");
}
