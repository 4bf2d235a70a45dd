/*
 * Exercises the store's ordinary behaviour: typed values, unusual strings, deletion, transactions,
 * calls while closed and the default location. Most tests share a fixture that opens a store in a
 * temporary directory, writes through Put, and checks through ExpectStored and ExpectMissing.
 * Reopen closes and opens the same file between writing and checking, which separates what was
 * saved from what was merely remembered. The last two tests need no open store and stand outside
 * the fixture.
 */
#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "StoreTempDir.h"

namespace {

using Engine::KeyValueStore;
using Engine::LogCapture;
using Engine::LogLevel;
using Value = std::variant<int, float, std::string>;

// The alternative held by the variant decides which setter is used and which getter must return
// the value, so 3.0f and 3 are different entries.
struct Entry {
    std::string key;
    Value value;
};

// The order of the members matters: path is built from dir, and since members are destroyed in
// reverse, the store closes before dir goes away.
class KeyValueStoreTest : public ::testing::Test {
protected:
    EngineTests::StoreTempDir dir;
    // Nested, so every test also covers creating the parent directories.
    std::string path = dir.File("nested/deeper/store.sqlite");
    KeyValueStore store;

    void SetUp() override { ASSERT_TRUE(store.Open(path)); }

    // Close commits what is pending, so reads after this come from the file.
    void Reopen() {
        store.Close();
        ASSERT_FALSE(store.IsOpen());
        ASSERT_TRUE(store.Open(path));
    }

    // get_if gives null for the alternatives not held, so exactly one of the three setters runs.
    void Put(const Entry& e) {
        if (auto i = std::get_if<int>(&e.value)) store.SetInt(e.key, *i);
        if (auto f = std::get_if<float>(&e.value)) store.SetFloat(e.key, *f);
        if (auto s = std::get_if<std::string>(&e.value)) store.SetString(e.key, *s);
    }

    // The stored type reads back exactly; the other two types give their defaults.
    void ExpectStored(const Entry& e) {
        // The defaults -7, 2.5 and "dflt" must not be used as stored values in a test, or a wrong
        // type could not be told from a right one.
        SCOPED_TRACE("key '" + e.key + "'");
        EXPECT_TRUE(store.HasKey(e.key));
        auto i = std::get_if<int>(&e.value);
        auto f = std::get_if<float>(&e.value);
        auto s = std::get_if<std::string>(&e.value);
        EXPECT_EQ(store.GetInt(e.key, -7), i ? *i : -7);
        // Floats are compared by their bits because -0.0f == 0.0f is true, and a lost sign would
        // go unnoticed.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(e.key, 2.5f)), std::bit_cast<std::uint32_t>(f ? *f : 2.5f));
        EXPECT_EQ(store.GetString(e.key, "dflt"), s ? *s : "dflt");
    }

    // Checks the getters as well as HasKey, each with a default that differs from the zero or
    // empty value a careless read might give.
    void ExpectMissing(const std::string& key) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_EQ(store.GetInt(key, 41), 41) << key;
        EXPECT_EQ(store.GetFloat(key, 0.5f), 0.5f) << key;
        EXPECT_EQ(store.GetString(key, "none"), "none") << key;
    }
};

TEST_F(KeyValueStoreTest, TypedValuesRoundTripExactlyAndSurviveReopen) {
    // Besides the extremes, "whole" and "digits" hold values that would also make sense as
    // integers. They must still read as missing through GetInt.
    const std::vector<Entry> entries = {
        {"zero", 0},
        {"score", 123456},
        {"intMin", std::numeric_limits<int>::min()},
        {"intMax", std::numeric_limits<int>::max()},
        {"tenth", 0.1f},
        {"third", 1.0f / 3.0f},
        {"whole", 3.0f},
        {"negativeZero", -0.0f},
        {"denormal", std::numeric_limits<float>::denorm_min()},
        {"floatMax", std::numeric_limits<float>::max()},
        {"floatLowest", std::numeric_limits<float>::lowest()},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"minusInfinity", -std::numeric_limits<float>::infinity()},
        {"name", std::string("Hero")},
        {"empty", std::string()},
        {"digits", std::string("42")},
    };
    {
        LogCapture log;
        for (const Entry& e : entries) Put(e);
        for (const Entry& e : entries) ExpectStored(e);
        ExpectMissing("neverWritten");
        EXPECT_TRUE(log.Lines().empty());
    }
    Reopen();
    for (const Entry& e : entries) ExpectStored(e);
    ExpectMissing("neverWritten");
}

TEST_F(KeyValueStoreTest, OddStringsWorkAsKeysAndValues) {
    // The string with the NUL needs its length of 10 (3 + 1 + 6) spelled out, since the
    // constructor would otherwise stop at the NUL. The quotes, placeholders and SQL text must be
    // stored as plain data.
    const std::vector<std::string> odd = {
        "",
        "|",
        "SaveRoot>Player|Param:score",
        "it's",
        "say \"hi\"",
        "back\\slash",
        "line one\nline two\r\n",
        "tab\there",
        std::string("nul\0inside", 10),
        "%s %d ? ?1 :name @x $y",
        "'); DROP TABLE entries; --",
        "\xE8\x8B\xB1\xE9\x9B\x84 \xF0\x9F\xA6\xB8",  // Chinese and an emoji
        "\xFF\xFE not utf-8",
        std::string(200000, 'x'),
    };
    for (size_t i = 0; i < odd.size(); ++i) {
        store.SetString(odd[i], odd[i]);
        // Storing the same text under a plain key as well shows whether a failure lies in the key
        // or in the value.
        store.SetString("value" + std::to_string(i), odd[i]);
    }
    Reopen();
    for (size_t i = 0; i < odd.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        EXPECT_EQ(store.GetString(odd[i], "missing"), odd[i]);
        EXPECT_EQ(store.GetString("value" + std::to_string(i), "missing"), odd[i]);
    }
    // Keys differing only after a NUL byte or in case stay distinct.
    EXPECT_FALSE(store.HasKey("nul"));
    EXPECT_FALSE(store.HasKey("IT'S"));
}

TEST_F(KeyValueStoreTest, NaNReadsBackAsNaN) {
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Reopen();
    // NaN is unequal even to itself, so isnan is the check. The default of 1.0f makes a missing
    // value fail.
    EXPECT_TRUE(std::isnan(store.GetFloat("nan", 1.0f)));
    EXPECT_EQ(store.GetInt("nan", 9), 9);
}

// A key has one value of one type: after each change ExpectStored also requires the getter of the
// previous type to fall back to its default.
TEST_F(KeyValueStoreTest, SettingAnotherTypeReplacesTheValue) {
    store.SetInt("k", 5);
    store.SetString("k", "five");
    ExpectStored({"k", std::string("five")});
    store.SetFloat("k", 5.5f);
    ExpectStored({"k", 5.5f});
    Reopen();
    ExpectStored({"k", 5.5f});
    store.SetInt("k", 6);
    ExpectStored({"k", 6});
}

TEST_F(KeyValueStoreTest, DeleteKeyAndDeleteAll) {
    const std::vector<Entry> entries = {{"a", 1}, {"b", 2.0f}, {"c", std::string("three")}, {"d", 4}};
    for (const Entry& e : entries) Put(e);
    LogCapture log;
    store.DeleteKey("b");
    // Deleting an absent key is allowed and must stay silent, which the empty log at the end
    // confirms.
    store.DeleteKey("not there");
    ExpectMissing("b");
    ExpectStored(entries[0]);
    ExpectStored(entries[2]);
    Reopen();
    ExpectMissing("b");
    ExpectStored(entries[3]);

    store.DeleteAll();
    for (const Entry& e : entries) ExpectMissing(e.key);
    Reopen();
    for (const Entry& e : entries) ExpectMissing(e.key);
    store.SetInt("after", 1);
    EXPECT_EQ(store.GetInt("after"), 1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(KeyValueStoreTest, WritesStayInOneTransactionUntilCommit) {
    // Both connections stay open on the same file, so the observer must also pick up commits made
    // after it was opened.
    KeyValueStore observer;  // a second connection sees only what was committed
    ASSERT_TRUE(observer.Open(path));

    store.SetInt("frame", 1);
    store.SetString("label", "one");
    store.DeleteKey("frame");
    store.SetInt("frame", 2);
    // Four calls on two keys count as 4: the number is of changes made, not of keys changed, and a
    // delete counts too.
    EXPECT_EQ(store.PendingWrites(), 4);
    EXPECT_EQ(store.GetInt("frame"), 2);
    EXPECT_EQ(store.GetString("label"), "one");
    EXPECT_FALSE(observer.HasKey("frame"));
    EXPECT_FALSE(observer.HasKey("label"));

    store.Commit();
    EXPECT_EQ(store.PendingWrites(), 0);
    EXPECT_EQ(observer.GetInt("frame"), 2);
    EXPECT_EQ(observer.GetString("label"), "one");

    store.Commit();  // nothing pending: a no-op
    store.SetInt("frame", 3);
    // The observer keeps seeing the committed 2 while 3 is still pending in the other connection.
    EXPECT_EQ(observer.GetInt("frame"), 2);
    store.Close();  // commits
    EXPECT_EQ(observer.GetInt("frame"), 3);
    {
        KeyValueStore scoped;
        ASSERT_TRUE(scoped.Open(path));
        scoped.SetInt("frame", 4);
    }  // the destructor commits
    EXPECT_EQ(observer.GetInt("frame"), 4);
}

TEST(KeyValueStoreClosedTest, CallsOnAClosedStoreLogOneLineEachAndGiveDefaults) {
    KeyValueStore store;
    LogCapture log;
    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(store.GetInt("k", 3), 3);
    EXPECT_EQ(store.GetFloat("k", 3.5f), 3.5f);
    EXPECT_EQ(store.GetString("k", "x"), "x");
    EXPECT_FALSE(store.HasKey("k"));
    store.SetInt("k", 1);
    store.DeleteAll();
    EXPECT_EQ(store.PendingWrites(), 0);
    store.Commit();  // the engine calls this every frame: silent when closed
    store.Close();
    // The six are GetInt, GetFloat, GetString, HasKey, SetInt and DeleteAll. IsOpen,
    // PendingWrites, Commit and Close add nothing, so the total number of lines is also 6.
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 6u);
    EXPECT_EQ(log.CountContaining("not open"), 6);
    EXPECT_EQ(log.Lines().size(), 6u);
}

TEST(KeyValueStoreDefaultPathTest, FollowsXdgDataHomeThenHome) {
    struct Case {
        // An empty optional means the variable is not set at all, which is a different case from
        // being set to an empty string.
        std::optional<std::string> dataHome;
        std::string home;
        std::string expected;
    };
    // Only an absolute XDG_DATA_HOME is followed. Unset, empty and relative values all lead to the
    // .local/share directory under HOME.
    const std::vector<Case> cases = {
        {"/data/xdg", "/home/h", "/data/xdg/herocity/store.sqlite"},
        {std::nullopt, "/home/h", "/home/h/.local/share/herocity/store.sqlite"},
        {"", "/home/h", "/home/h/.local/share/herocity/store.sqlite"},
        {"relative/dir", "/home/h", "/home/h/.local/share/herocity/store.sqlite"},
    };
    // Copies the text, because the pointer from getenv may stop being valid once setenv changes
    // the variable.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    // Also used to set up each case; the final 1 tells setenv to overwrite a value already there.
    auto restore = [](const char* name, const std::optional<std::string>& v) {
        if (v) setenv(name, v->c_str(), 1);
        else unsetenv(name);
    };
    // The environment belongs to the whole process, so later tests would see any change left
    // behind. The loop uses EXPECT and not ASSERT, so a mismatch still reaches the restoring calls
    // below.
    const auto savedDataHome = saved("XDG_DATA_HOME");
    const auto savedHome = saved("HOME");
    for (const Case& c : cases) {
        restore("XDG_DATA_HOME", c.dataHome);
        setenv("HOME", c.home.c_str(), 1);
        EXPECT_EQ(KeyValueStore::DefaultPath(), c.expected) << c.dataHome.value_or("(unset)");
    }
    restore("XDG_DATA_HOME", savedDataHome);
    restore("HOME", savedHome);
}

}  // namespace
