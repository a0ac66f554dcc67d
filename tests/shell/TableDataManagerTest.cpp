// The language table loader: header lines, empty lines, carriage returns, repeated IDs and lookups.
#include "shell/TableDataManager.hpp"

#include <gtest/gtest.h>

#include "platform/Log.hpp"

namespace {

// Every test gets a new, empty table; logging is silenced because a rejected load is an expected
// outcome here.
class TableDataManagerTest : public ::testing::Test {
protected:
    TableDataManagerTest() { Log::SetQuiet(true); }
    ~TableDataManagerTest() override { Log::SetQuiet(false); }
    DataManager table;
};

TEST_F(TableDataManagerTest, LoadsOnlyTheDataLines) {
    // The first two lines are headers and the blank line is skipped, which leaves two records.
    // Carriage returns appear on some lines and not on others.
    ASSERT_TRUE(table.LoadLanguages("ID,CN,EN\r\nstring,string,string\r\nok,确定,OK\r\n\r\ncancel,取消,Cancel\n", "t.csv"));
    ASSERT_EQ(table.LanguageDict.size(), 2u);
    const Language* ok = table.Get_LanguageById("ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->CN, "确定");
    EXPECT_EQ(ok->EN, "OK") << "no carriage return left on the last field";
    EXPECT_EQ(table.Get_LanguageById("ID"), nullptr) << "header lines are no records";
}

TEST_F(TableDataManagerTest, RepeatedIdStopsTheLoad) {
    // The first two records are kept, the second "a" ends the load with false, and "c" is never
    // reached.
    EXPECT_FALSE(table.LoadLanguages("h\nh\na,1,one\nb,2,two\na,3,three\nc,4,four\n", "t.csv"));
    EXPECT_EQ(table.LanguageDict.size(), 2u);
    EXPECT_EQ(table.Get_LanguageById("c"), nullptr);
}

TEST_F(TableDataManagerTest, ShippedTableLoadsThroughTheSingleInstance) {
    DataManager& shared = DataManager::Instance();
    EXPECT_EQ(&shared, &DataManager::Instance());
    // Unlike the other tests, this fills the process-wide table from the real data.
    ASSERT_TRUE(shared.LoadAllDatas());
    ASSERT_NE(shared.Get_LanguageById("cancel"), nullptr);
    EXPECT_EQ(shared.Get_LanguageById("cancel")->EN, "Cancel");
}

}  // namespace
