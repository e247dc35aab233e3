// Windows only: the settings in the registry key
// HKEY_LOCAL_MACHINE\SOFTWARE\KestrinSoftware\Plimsa, the store the program really uses there (the
// other window tests keep theirs in an INI file). The key is looked at through the Win32 API, as
// another program sees it.

#include <gtest/gtest.h>
#include <windows.h>

#include <QRadioButton>
#include <memory>
#include <string>

#include "app/mainform.h"
#include "tests/support/window_fixture.h"

namespace plimsa {
namespace {

constexpr const wchar_t* kKey = L"SOFTWARE\\KestrinSoftware\\Plimsa";

// False for whatever reason the open fails, not only for a missing key. A handle that was opened
// is closed again, so later deletes of the key meet no handle left by this check.
bool keyExists() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kKey, 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(key);
    return true;
}

// REG_NONE with an empty text is what readValue returns for a value it cannot find. A value that
// is there but is no REG_SZ has its own type and an empty text, so tests check the type as well as
// the text.
struct RegistryValue {
    DWORD type = REG_NONE;
    std::wstring text;  // for REG_SZ, without its closing zero
};

// Asks twice: the first call gives the type and the size in bytes, the second fills a buffer of
// that size. RRF_RT_ANY accepts every type, so a number is reported as a number and not as a
// failure.
RegistryValue readValue(const wchar_t* name) {
    RegistryValue value;
    DWORD bytes = 0;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, kKey, name, RRF_RT_ANY | RRF_NOEXPAND, &value.type,
                     nullptr, &bytes) != ERROR_SUCCESS) {
        return {};
    }
    // One character more than reported, so there is a closing zero whatever the data holds: 6
    // bytes give 6 / 2 + 1 = 4 wide characters, and the call below is told 8 bytes.
    std::wstring data(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    RegGetValueW(HKEY_LOCAL_MACHINE, kKey, name, RRF_RT_ANY | RRF_NOEXPAND, nullptr, data.data(),
                 &bytes);
    if (value.type == REG_SZ) {
        value.text = data.c_str();
    }
    return value;
}

void writeString(const wchar_t* name, const std::wstring& text) {
    // The size is in bytes and counts the closing zero: "100" takes (3 + 1) * 2 = 8. It comes from
    // size(), so zeros inside the text are written too.
    const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    // Creates the key if it is not there, which the tests need after deleting it. A failed
    // assertion leaves only this helper; the calling test goes on.
    ASSERT_EQ(RegSetKeyValueW(HKEY_LOCAL_MACHINE, kKey, name, REG_SZ, text.c_str(), bytes),
              ERROR_SUCCESS);
}

void writeNumber(const wchar_t* name, DWORD number) {
    ASSERT_EQ(RegSetKeyValueW(HKEY_LOCAL_MACHINE, kKey, name, REG_DWORD, &number, sizeof number),
              ERROR_SUCCESS);
}

class RegistryStoreTest : public test_support::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (keyExists()) {
            // Returns before usingKey is set. GoogleTest still calls TearDown after a skip, and
            // the flag is what keeps it from deleting settings the test did not make.
            GTEST_SKIP() << "the key holds this machine's own settings";
        }
        SettingsStore::setFolder(SettingsStore::Scope::Machine, {});  // the registry key
        usingKey = true;
    }
    void TearDown() override {
        if (usingKey) {
            RegDeleteTreeW(HKEY_LOCAL_MACHINE, kKey);
            RegDeleteKeyW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\KestrinSoftware");  // only if empty
        }
        WindowTest::TearDown();
    }

    std::unique_ptr<TForm1> start() { return std::make_unique<TForm1>(settings); }
    void numberValueStopsTheStart();
    void stringEndsAtItsFirstZero();

    bool usingKey = false;
};

// One test for the key's cases, since CTest runs each test in a process of its own and two at
// a time, and the key is the machine's (under Wine, the prefix's) alone.
TEST_F(RegistryStoreTest, StringsAtExitReadBackNumbersReportedAndTextsUpToTheirFirstZero) {
    SCOPED_TRACE("the eight values are written as strings at exit and read at the next start");
    {
        // The values are written when the window is destroyed, so this block must end before the
        // key is read below.
        auto window = start();
        EXPECT_FALSE(keyExists()) << "a start without the key creates nothing";
        const Ui::TForm1& ui = window->controls();
        ui.fortrb->setChecked(true);
        ui.payrb->setChecked(true);
        ui.amted->setText("$100,000");
        ui.rateed->setText("6%");
        // Letters beyond ASCII, and a euro sign beyond Latin-1, show that the text is stored as
        // wide characters without loss.
        ui.payed->setText("Grüße €");
        ui.yred->setText("30");
        window->move(12, 34);
    }
    const std::pair<const wchar_t*, const wchar_t*> expected[] = {
        {L"Amt", L"$100,000"}, {L"Rate", L"6%"},    {L"Payment", L"Grüße €"}, {L"Years", L"30"},
        {L"Period", L"2"},     {L"SolveFor", L"3"}, {L"Left", L"12"},         {L"Top", L"34"},
    };
    for (const auto& [name, text] : expected) {
        const RegistryValue value = readValue(name);
        EXPECT_EQ(value.type, static_cast<DWORD>(REG_SZ))
            << QString::fromWCharArray(name).toStdString();
        EXPECT_EQ(value.text, text) << QString::fromWCharArray(name).toStdString();
    }

    auto window = start();
    const Ui::TForm1& ui = window->controls();
    EXPECT_EQ(ui.amted->text(), "$100,000");
    EXPECT_EQ(ui.payed->text(), "Grüße €");
    EXPECT_TRUE(ui.fortrb->isChecked());
    EXPECT_TRUE(ui.payrb->isChecked());
    EXPECT_EQ(window->pos(), QPoint(12, 34));
    EXPECT_TRUE(captured.empty());
    // Closed before the next case deletes the key; otherwise this window would write its own
    // values over that case's when it is destroyed.
    window.reset();
    numberValueStopsTheStart();
    stringEndsAtItsFirstZero();
}

void RegistryStoreTest::numberValueStopsTheStart() {
    SCOPED_TRACE("a number value stops the start and is written back as a string");
    // Starts from no key at all, so that the values of the windows before do not mix with the
    // three written here.
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, kKey);
    writeString(L"Amt", L"100");
    writeNumber(L"Rate", 5);
    writeString(L"Payment", L"599");
    {
        auto window = start();
        EXPECT_EQ(captured.errors(), QStringList{"Invalid data type for 'Rate'"});
        EXPECT_EQ(window->controls().amted->text(), "100");
        EXPECT_EQ(window->controls().payed->text(), "") << "the values after it are not read";
    }
    // The type is the real check: the text would be empty for a missing value or a number too. The
    // field stayed empty because reading stopped at this value.
    EXPECT_EQ(readValue(L"Rate").type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(readValue(L"Rate").text, L"");
}

void RegistryStoreTest::stringEndsAtItsFirstZero() {
    SCOPED_TRACE("a string is read up to its first zero");
    // Drops the error the case before has caused, so that the last check sees only this start.
    captured.clear();
    // Six characters, with the zero as the third. The space after it ends the escape: without it
    // \034 would be read as one character.
    writeString(L"Amt", std::wstring(L"12\0 34", 6));
    // Destroyed on return, before TearDown, so what it writes on closing is deleted with the key.
    auto window = start();
    EXPECT_EQ(window->controls().amted->text(), "12");
    EXPECT_TRUE(captured.empty());
}

}  // namespace
}  // namespace plimsa
