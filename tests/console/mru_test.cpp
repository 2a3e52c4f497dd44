// The recent-file list and its items in the File menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "panelkit.h"

namespace {

// A File menu in memory; items are shown as their texts, "---" for a separator.
class MemoryMenu : public MruMenu {
public:
    struct Item {
        int id;
        std::string text;
    };
    // The gap between 513 and 524 is where the tests expect the recent-file items: 517 for the
    // separator and 518 to 521 for up to four names.
    std::vector<Item> items{{510, "&New"}, {511, "&Open..."}, {512, "&Save"}, {513, "Save &As..."}, {524, "E&xit"}};

    // Erases whatever carries the id and does nothing when no item does, so a caller can delete an
    // id before it was ever inserted.
    void zDeleteItem(int id) override {
        std::erase_if(items, [id](const Item& it) { return it.id == id; });
    }
    int zInsertItem(int before, int id, const char* text) override { return zInsert(before, {id, text}); }
    int zInsertSeparator(int before, int id) override { return zInsert(before, {id, "---"}); }

    std::string zShow() const {
        std::string s;
        for (const Item& it : items) s += (s.empty() ? "" : "|") + it.text + "(" + std::to_string(it.id) + ")";
        return s;
    }

private:
    // Puts the item in front of the one whose id is before. With no such item it returns 0 and
    // leaves the menu as it was; MenuWithoutExitItemReportsFailure depends on that.
    int zInsert(int before, Item item) {
        auto at = std::find_if(items.begin(), items.end(), [before](const Item& it) { return it.id == before; });
        if (at == items.end()) return 0;
        items.insert(at, std::move(item));
        return 1;
    }
};

// Writes all NMRU entries and pads with empty ones, so no earlier name stays behind the given
// list. Names past NMRU are ignored.
void zSetList(Config& c, const std::vector<std::string>& names) {
    for (int i = 0; i < NMRU; ++i) zCopyField(c.mrulist[i], i < static_cast<int>(names.size()) ? names[i] : "");
}

// Stops at the first empty entry, because that is where the list ends.
std::vector<std::string> zList(const Config& c) {
    std::vector<std::string> v;
    for (int i = 0; i < NMRU && c.mrulist[i][0]; ++i) v.emplace_back(c.mrulist[i]);
    return v;
}

using List = std::vector<std::string>;

TEST(RecentFiles, AddKeepsTheOthersInOrder) {
    struct Case {
        List before;
        const char* add;
        List after;
        int changed;
    } cases[] = {
        {{"one", "two", "three", "four"}, "three", {"three", "one", "two", "four"}, 1},
        {{"one", "two", "three", "four"}, "four", {"four", "one", "two", "three"}, 1},
        {{"one", "two", "three", "four"}, "five", {"five", "one", "two", "three"}, 1},
        {{"one", "two", "three", "four"}, "one", {"one", "two", "three", "four"}, 0},
        {{}, "one", {"one"}, 1},
        {{"one", "two"}, "three", {"three", "one", "two"}, 1},
        {{"one", "two"}, "two", {"two", "one"}, 1},
        // Paths are case-sensitive: another case is another file, and the case stays.
        {{"/g/One.pgn", "two"}, "/g/one.pgn", {"/g/one.pgn", "/g/One.pgn", "two"}, 1},
        {{"/g/one.pgn", "/G/ONE.PGN"}, "/G/ONE.PGN", {"/G/ONE.PGN", "/g/one.pgn"}, 1},
        // An empty name would hide the whole list behind it.
        {{"one", "two"}, "", {"one", "two"}, 0},
        {{"one", "two"}, nullptr, {"one", "two"}, 0},
    };
    // A new Config per case keeps the cases independent, and the null menu limits the check to the
    // list itself. Moving "three" up from third place shifts "one" and "two" down and leaves
    // "four" alone; adding "five" to a full list drops "four".
    for (const Case& c : cases) {
        Config config;
        zSetList(config, c.before);
        EXPECT_EQ(ZADDFILETOMRULIST(&config, c.add, nullptr), c.changed) << (c.add ? c.add : "(null)");
        EXPECT_EQ(zList(config), c.after) << (c.add ? c.add : "(null)");
    }
}

TEST(RecentFiles, LongPathIsCutToItsEntryAndStillMatches) {
    Config config;
    zSetList(config, {"one", "two"});
    std::string longer(MRUNAMELEN + 50, 'p');
    // Only MRUNAMELEN - 1 characters fit before the terminating null. The second add has to
    // recognise the cut entry as the same path, or one long name would fill the list with copies
    // of itself.
    EXPECT_EQ(config.zAddMRU(longer.c_str(), nullptr), 1);
    EXPECT_EQ(std::string(config.mrulist[0]), longer.substr(0, MRUNAMELEN - 1));
    EXPECT_EQ(config.zAddMRU(longer.c_str(), nullptr), 0);
    EXPECT_EQ(zList(config), (List{longer.substr(0, MRUNAMELEN - 1), "one", "two"}));
}

TEST(RecentFiles, MenuWithEmptyListIsLeftAlone) {
    Config config;
    MemoryMenu menu;
    std::string before = menu.zShow();
    // An empty list gives 0 and not even a separator.
    EXPECT_EQ(ZUPDATEMRUMENU(&config, &menu), 0);
    EXPECT_EQ(menu.zShow(), before);
}

TEST(RecentFiles, MenuShowsTheListAndOneSeparatorBeforeExit) {
    Config config;
    zSetList(config, {"/games/a.pgn", "/games/b&c.pgn"});
    MemoryMenu menu;
    EXPECT_EQ(ZUPDATEMRUMENU(&config, &menu), 1);
    const std::string head = "&New(510)|&Open...(511)|&Save(512)|Save &As...(513)|";
    // The ids count up from 518 by place in the list, while the separator comes last although its
    // id, 517, is the lowest.
    EXPECT_EQ(menu.zShow(), head + "/games/a.pgn(518)|/games/b&c.pgn(519)|---(517)|E&xit(524)");

    // Every add rebuilds the items in place, never a second set.
    EXPECT_EQ(ZADDFILETOMRULIST(&config, "/games/d.pgn", &menu), 1);
    EXPECT_EQ(menu.zShow(), head + "/games/d.pgn(518)|/games/a.pgn(519)|/games/b&c.pgn(520)|---(517)|E&xit(524)");
    // The name is on top already, so this add reports no change. The next two bring the names to
    // five, and b&c.pgn, the oldest, drops out of the four places.
    EXPECT_EQ(ZADDFILETOMRULIST(&config, "/games/d.pgn", &menu), 0);
    EXPECT_EQ(ZADDFILETOMRULIST(&config, "/games/e.pgn", &menu), 1);
    EXPECT_EQ(ZADDFILETOMRULIST(&config, "/games/f.pgn", &menu), 1);
    EXPECT_EQ(menu.zShow(), head +
                                "/games/f.pgn(518)|/games/e.pgn(519)|/games/d.pgn(520)|/games/a.pgn(521)|"
                                "---(517)|E&xit(524)");
}

TEST(RecentFiles, MenuWithoutExitItemReportsFailure) {
    Config config;
    zSetList(config, {"one"});
    MemoryMenu menu;
    // Without item 524 there is nothing to insert in front of, so the update must report 0 and add
    // nothing.
    menu.items = {{511, "&Open..."}};
    EXPECT_EQ(config.zUpdateMRUMenu(&menu), 0);
    EXPECT_EQ(menu.zShow(), "&Open...(511)");
}

TEST(RecentFiles, ExportsRefuseAMissingRecord) {
    MemoryMenu menu;
    // A null record gives 0 from each of these calls, even with a usable menu or file name.
    EXPECT_EQ(ZADDFILETOMRULIST(nullptr, "one", &menu), 0);
    EXPECT_EQ(ZUPDATEMRUMENU(nullptr, &menu), 0);
    EXPECT_EQ(ZLOADCONFIG(nullptr, "corvane.ini"), 0);
    EXPECT_EQ(ZSAVECONFIG(nullptr, "corvane.ini"), 0);
}

}  // namespace
