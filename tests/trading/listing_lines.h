// The listing lines of some departments, as the page shows items that
// are not owned: number, name, price column, price and "g.p.".
#pragma once

#include <string>
#include <vector>

namespace chargen::testing {

// clang-format off
inline const std::vector<std::string> kArmorLines = {
    " 1 BANDED                    90 g.p.",
    " 2 CHAIN                     75 g.p.",
    " 3 HELMET,great              15 g.p.",
    " 4 HELMET,small              10 g.p.",
    " 5 LEATHER                   5 g.p.",
    " 6 PADDED                    4 g.p.",
    " 7 PLATE                     400 g.p.",
    " 8 RING                      30 g.p.",
    " 9 SCALE                     45 g.p.",
    " 10 SHIELD,large             15 g.p.",
    " 11 SHIELD,small             10 g.p.",
    " 12 SHIELD,small,wooden      1 g.p.",
    " 13 SPLINTED                 80 g.p.",
    " 14 STUDDED LEATHER          15 g.p.",
};
// clang-format on

// clang-format off
inline const std::vector<std::string> kArmsLines = {
    " 1 ARROW,normal,single       .1 g.p.",
    " 2 ARROW,normal,dozen        1 g.p.",
    " 3 ARROW,silver,single       1 g.p.",
    " 4 AXE,battle                5 g.p.",
    " 5 AXE,hand or throwing      1 g.p.",
    " 6 BARDICHE                  7 g.p.",
    " 7 BEC de corbin             6 g.p.",
    " 8 BILL-GUISARME             6 g.p.",
    " 9 BOW,composite short       75 g.p.",
    " 10 BOW,composite long       100 g.p.",
    " 11 BOW,long                 60 g.p.",
    " 12 BOW,short                15 g.p.",
    " 13 CROSSBOW,heavy           20 g.p.",
    " 14 CROSSBOW,light           12 g.p.",
    " 15 DAGGER and scabbard      2 g.p.",
    " 16 DART                     .25 g.p.",
    " 17 FAUCHARD                 3 g.p.",
    " 18 FAUCHARD--FORK           8 g.p.",
    " 19 FLAIL,footman's          3 g.p.",
    " 20 FLAIL,horseman's         8 g.p.",
    " 21 FORK,military            4 g.p.",
    " 22 GLAIVE                   6 g.p.",
    " 23 GLAIVE-GUISARME          10 g.p.",
    " 24 GUISARME                 5 g.p.",
    " 25 GUISARME--VOULGE         7 g.p.",
    " 26 HALBERD                  9 g.p.",
    " 27 HAMMER,lucern            7 g.p.",
    " 28 HAMMER                   1 g.p.",
    " 29 JAVELIN                  .5 g.p.",
    " 30 LANCE                    6 g.p.",
    " 31 MACE,footman's           8 g.p.",
    " 32 MACE,horseman's          4 g.p.",
    " 33 MORNING STAR             5 g.p.",
    " 34 PARTISAN                 10 g.p.",
    " 35 PICK,MILITARY,footman    8 g.p.",
    " 36 PICK,MILITARY,horseman   5 g.p.",
    " 37 PIKE,awl                 3 g.p.",
    " 38 QUARREL(BOLT),lt,ea      .05 g.p.",
    " 39 QUARREL(BOLT),hy,score   2 g.p.",
    " 40 RANSEUR                  4 g.p.",
    " 41 SCIMITAR                 15 g.p.",
    " 42 SLING & BULLETS,dozen    .75 g.p.",
    " 43 SLING & BULLETS,score    .5 g.p.",
    " 44 SPEAR                    1 g.p.",
    " 45 SPETUM                   3 g.p.",
    " 46 SWORD,Bastard&scabbard   25 g.p.",
    " 47 SWORD,broad,&scabbard    10 g.p.",
    " 48 SWORD,long & scabbard    15 g.p.",
    " 49 SWORD,short & scabbard   8 g.p.",
    " 50 SWORD,two-handed         30 g.p.",
    " 51 TRIDENT                  4 g.p.",
    " 52 VOULGE                   2 g.p.",
};
// clang-format on

inline const std::vector<std::string> kLivestockLines = {
    " 1 CHICKEN                   .015 g.p.",
    " 2 COW                       10 g.p.",
    " 3 DOG,guard                 25 g.p.",
    " 4 DOG,hunting               17 g.p.",
    " 5 DONKEY                    8 g.p.",
    " 6 GOAT                      1 g.p.",
    " 7 HAWK,large                40 g.p.",
    " 8 HAWK,small                18 g.p.",
    " 9 HORSE,draft               30 g.p.",
    " 10 HORSE,heavy war          300 g.p.",
    " 11 HORSE,light war          150 g.p.",
    " 12 HORSE,medium war         225 g.p.",
    " 13 HORSE,riding(light)      25 g.p.",
    " 14 MULE                     20 g.p.",
    " 15 OX                       15 g.p.",
    " 16 PIGEON                   .01 g.p.",
    " 17 PIGLET                   1 g.p.",
    " 18 PIG                      3 g.p.",
    " 19 PONY                     15 g.p.",
    " 20 SHEEP                    2 g.p.",
    " 21 SONGBIRD   .02 g.p.",
};

// Item n is entry n - 1, so the order must stay as the numbers run. Tests compare whole rows,
// which makes the run of blanks before a price part of the expected value. Zones are 14 columns
// wide and a positive number is printed with a blank before it, so a price here starts at column
// 43, counted from 0, where most lines of the other tables have it at 29. An owned item's quantity
// moves along too, to column 57 from 43. Prices below 1 have no leading zero, as in .0049.
inline const std::vector<std::string> kMiscLines = {
    " 1 BACKPACK,leather                        2 g.p.",
    " 2 BOX,iron,large                          28 g.p.",
    " 3 BOX,iron,small                          9 g.p.",
    " 4 CANDLE,tallow                           .01 g.p.",
    " 5 CANDLE,wax                              .05 g.p.",
    " 6 CASE,bone,map or scroll                 5 g.p.",
    " 7 CASE,leather,map/scroll                 .75 g.p.",
    " 8 CHEST,wooden,large                      .851 g.p.",
    " 9 CHEST,wooden,small                      .4 g.p.",
    " 10 LANTERN,bullseye                       12 g.p.",
    " 11 LANTERN,hooded                         7 g.p.",
    " 12 MIRROR,large,metal                     10 g.p.",
    " 13 MIRROR,small,silver                    20 g.p.",
    " 14 OIL,flask of                           1 g.p.",
    " 15 POLE,10'                               .015 g.p.",
    " 16 POUCH,belt,large                       1 g.p.",
    " 17 POUCH,belt,small                       .75 g.p.",
    " 18 QUIVER,12 arrows cap.                  .4 g.p.",
    " 19 QUIVER,1 sc.arrows cap.                .6 g.p.",
    " 20 QUIVER,1 sc. bolts cap.                .75 g.p.",
    " 21 QUIVER,2 sc. bolts cap.                1 g.p.",
    " 22 ROPE,50'                               .2 g.p.",
    " 23 SACK,large                             .08 g.p.",
    " 24 SACK,small                             .05 g.p.",
    " 25 SKIN(for water or wine)                .75 g.p.",
    " 26 SPIKE,iron,large                       .0049 g.p.",
    " 27 THIEVES' picks & tools                 30 g.p.",
    " 28 TINDER BOX,wFLINT&STEEL                1 g.p.",
    " 29 TORCH                                  .0049 g.p.",
};

// clang-format off
inline const std::vector<std::string> kTransportLines = {
    " 1 BARGE(or RAFT),small      50 g.p.",
    " 2 BOAT,small                75 g.p.",
    " 3 BOAT,long                 150 g.p.",
    " 4 CART                      50 g.p.",
    " 5 GALLEY,large              25000 g.p.",
    " 6 GALLEY,small              10000 g.p.",
    " 7 SHIP,merchant,large       15000 g.p.",
    " 8 SHIP,merchant,small       5000 g.p.",
    " 9 SHIP,war                  20000 g.p.",
    " 10 WAGON                    150 g.p.",
};
// clang-format on

}  // namespace chargen::testing
