#include "data/character_names.h"

#include "data/game_indexes.h"

namespace chargen {

namespace {

// clang-format off
constexpr std::string_view kDwarfMen[] = {
    "Balbold", "Balrik", "Dromgar", "Gardin", "Gardur", "Garmek", "Gromgorn", "Grommek",
    "Gromstak", "Hakdin", "Kolbold", "Kolgorn", "Mordur", "Narbold", "Nardin", "Narstak",
    "Ostdin", "Ostmek", "Ostvul", "Rogdin", "Rogdur", "Roggar", "Roggorn", "Rognar", "Skorgorn",
    "Skormek", "Skorvul", "Vorgorn", "Vorrik", "Vorvul",
};
constexpr std::string_view kDwarfWomen[] = {
    "Berla", "Brundra", "Brunga", "Dismar", "Disna", "Disra", "Diswyn", "Fenga", "Fenra",
    "Gritdis", "Gritla", "Gritwyn", "Guddra", "Gudna", "Gudwyn", "Halga", "Ingga", "Ingla",
    "Kardis", "Mardis", "Marhild", "Rundis", "Runka", "Sigdra", "Sigla", "Signa", "Sigwyn",
    "Tordis", "Torla", "Velra",
};
constexpr std::string_view kElfMen[] = {
    "Aelemir", "Aelevar", "Caeladris", "Caelevar", "Eilandor", "Eilarel", "Eilemir", "Eilion",
    "Faelinor", "Ionanthe", "Ionevar", "Ithelin", "Ithevar", "Loradris", "Loranthe", "Maelemir",
    "Neladris", "Nelanthe", "Saerandor", "Serinor", "Serion", "Thalandor", "Thalelin",
    "Thalinor", "Thaloris", "Vaeladris", "Vaelelin", "Ylanthe", "Ylemir", "Ylinor",
};
constexpr std::string_view kElfWomen[] = {
    "Caemiel", "Caeriel", "Caesira", "Caewyn", "Elalise", "Elathiel", "Elilindra", "Elinore",
    "Faevanna", "Ililise", "Ililithe", "Ilithiel", "Irawyn", "Luariel", "Luawyn", "Maelise",
    "Maethiel", "Maevanna", "Naeriel", "Naesira", "Naevanna", "Saesira", "Saethiel", "Saevanna",
    "Taelindra", "Taemiel", "Taeriel", "Vaeriel", "Ysemiel", "Ysethiel",
};
constexpr std::string_view kGnomeMen[] = {
    "Bibbert", "Bibdle", "Bibwick", "Dobper", "Fimdle", "Fimper", "Gibny", "Gibsby", "Hobbert",
    "Hobkin", "Hoblo", "Hobnock", "Jotny", "Kibkin", "Kibsby", "Nobdle", "Pimlo", "Pimper",
    "Pimsby", "Quibkin", "Quibny", "Ropnock", "Ropper", "Ropsby", "Ropwick", "Tibper",
    "Wimbert", "Wimlo", "Wimnock", "Zibbert",
};
constexpr std::string_view kGnomeWomen[] = {
    "Dilbina", "Dildwin", "Dilette", "Dilka", "Dilmara", "Filette", "Filnell", "Filsy",
    "Hildwin", "Hilka", "Hilnell", "Hilsy", "Lilka", "Lilpie", "Nilbina", "Pilsy", "Pilwisk",
    "Pipette", "Tamnell", "Tampie", "Tamsy", "Tamwisk", "Tilmara", "Wilette", "Wilmara",
    "Wilpie", "Wilsy", "Zilette", "Zilnell", "Zilmara",
};
constexpr std::string_view kHalfElfMen[] = {
    "Adrian", "Alaric", "Anton", "Cedric", "Damian", "Dorian", "Emeric", "Evander", "Fabian",
    "Gareth", "Gideon", "Halric", "Ivor", "Jarren", "Julian", "Lucan", "Marius", "Nerian",
    "Orlan", "Quinlan", "Rowan", "Sebastian", "Silas", "Soren", "Tobiah", "Valerian", "Wystan",
    "Leander", "Tristan", "Lorcan",
};
constexpr std::string_view kHalfElfWomen[] = {
    "Adria", "Aveline", "Brisa", "Celandine", "Dahlia", "Elsbeth", "Fiora", "Gwendolyn",
    "Helena", "Isolde", "Jessamy", "Kaia", "Linnea", "Maren", "Nerys", "Ophira", "Perrine",
    "Rhiannon", "Sabine", "Talia", "Una", "Vianne", "Wren", "Yselde", "Zora", "Amaris",
    "Cressida", "Delphine", "Liesel", "Seraphine",
};
constexpr std::string_view kHalflingMen[] = {
    "Albert", "Alfred", "Archie", "Barney", "Basil", "Benny", "Clement", "Cuthbert", "Dudley",
    "Ernest", "Fred", "George", "Harold", "Herbert", "Horace", "Jack", "Jem", "Larkin", "Ned",
    "Norbert", "Oliver", "Percy", "Rufus", "Sam", "Stanley", "Teddy", "Timothy", "Wilbur",
    "Hubert", "Ralph",
};
constexpr std::string_view kHalflingWomen[] = {
    "Ada", "Bella", "Betsy", "Briony", "Camomile", "Daisy", "Dora", "Elsie", "Flora", "Ginny",
    "Hattie", "Heather", "Holly", "Ivy", "Jenny", "Lettie", "Lily", "Lottie", "Maisie", "Milly",
    "Nell", "Olive", "Pansy", "Peggy", "Primrose", "Rosie", "Ruby", "Sally", "Tilda", "Violet",
};
constexpr std::string_view kHalfOrcMen[] = {
    "Burbek", "Burdug", "Burgor", "Burzar", "Dagok", "Dagzar", "Grubnash", "Grubok", "Grubrak",
    "Grubtuk", "Grubzar", "Hurgbek", "Hurgdug", "Kragmal", "Kragnash", "Kragrak", "Moggor",
    "Nakhdug", "Nakhgor", "Nakhnash", "Rukdug", "Rukgor", "Ruknash", "Shagash", "Shagmal",
    "Thurgor", "Thurnash", "Zugbek", "Zugdug", "Zugok",
};
constexpr std::string_view kHalfOrcWomen[] = {
    "Ashma", "Bagda", "Bagma", "Bagza", "Durda", "Durrha", "Durtha", "Grana", "Graza", "Hultha",
    "Krakha", "Kratha", "Kraza", "Morkha", "Morza", "Nagrha", "Rukrha", "Shaga", "Shama",
    "Urda", "Urrha", "Ursha", "Vurda", "Vurkha", "Vurma", "Yagrha", "Zogka", "Zogma", "Zogna",
    "Zogza",
};
constexpr std::string_view kHumanMen[] = {
    "Aldous", "Ambrose", "Anselm", "Bartholomew", "Bennet", "Conrad", "Crispin", "Edmund",
    "Florian", "Godfrey", "Gregor", "Hamon", "Hugo", "Jocelin", "Lambert", "Leofric", "Magnus",
    "Matthias", "Oswin", "Piers", "Ranulf", "Reginald", "Roderick", "Simon", "Thaddeus",
    "Ulric", "Walter", "Wilfred", "Osric", "Tobin",
};
constexpr std::string_view kHumanWomen[] = {
    "Adela", "Agnes", "Alys", "Beatrix", "Cecily", "Constance", "Edith", "Eleanor", "Elsa",
    "Emma", "Gisela", "Gunhild", "Hawise", "Ida", "Isabel", "Joan", "Juliana", "Katherine",
    "Mabel", "Margery", "Matilda", "Maud", "Petronella", "Rohesia", "Rosamund", "Sybil",
    "Wilhelmina", "Brunhild", "Odile", "Yolanda",
};
// clang-format on

struct RaceNames {
  NameList men;
  NameList women;
};

// By race index from 1.
constexpr RaceNames kNames[race::kCount + 1] = {
    {},
    {kDwarfMen, kDwarfWomen},
    {kElfMen, kElfWomen},
    {kGnomeMen, kGnomeWomen},
    {kHalfElfMen, kHalfElfWomen},
    {kHalflingMen, kHalflingWomen},
    {kHalfOrcMen, kHalfOrcWomen},
    {kHumanMen, kHumanWomen},
};

}  // namespace

NameList characterNames(int raceIndex, int sexIndex) {
  if (raceIndex < 1 || raceIndex > race::kCount) return {};
  if (sexIndex == sex::kMale) return kNames[raceIndex].men;
  if (sexIndex == sex::kFemale) return kNames[raceIndex].women;
  return {};
}

}  // namespace chargen
