#include "platform/disk/save_target.h"

#include <gtest/gtest.h>

namespace chargen::testing {
namespace {

struct Case {
  mode_t mode;
  uid_t owner;
  gid_t group;
  uid_t user;
  bool writeProtected;
};

// User 1000 in groups 100 and 200; files of user 1000 or 2000, group 100
// or 300; the super-user.
const Case kCases[] = {
    {0644, 1000, 300, 1000, false},  // the owner's bit
    {0444, 1000, 300, 1000, true},
    {0466, 1000, 100, 1000, true},   // the owner's bit alone, whatever the others'
    {0664, 2000, 100, 1000, false},  // a group of the user's
    {0644, 2000, 100, 1000, true},
    {0646, 2000, 300, 1000, false},  // neither owner nor in the group
    {0664, 2000, 300, 1000, true},
    {0444, 0, 0, 0, true},        // the super-user's own file
    {0644, 2000, 300, 0, false},  // someone else's: any write bit
    {0402, 2000, 300, 0, false},
    {0444, 2000, 300, 0, true},
};

TEST(SaveTarget, TheWriteBitOfTheUsersClassDecides) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.mode) + " of " + std::to_string(c.owner) + ":" +
                 std::to_string(c.group) + " for " + std::to_string(c.user));
    struct stat file {};
    file.st_mode = S_IFREG | c.mode;
    file.st_uid = c.owner;
    file.st_gid = c.group;
    const Saver saver{c.user, c.user == 0 ? std::vector<gid_t>{0} : std::vector<gid_t>{100, 200}};
    EXPECT_EQ(isWriteProtected(file, saver), c.writeProtected);
  }
}

}  // namespace
}  // namespace chargen::testing
