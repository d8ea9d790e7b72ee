/*
 * Keeps the character names as one text per race and sex and cuts the chosen text into names on
 * request. characterNames asks listOf for the text and splits it; a race or sex with no text gives
 * an empty view and so an empty result. The names returned are views into constants that live as
 * long as the program.
 */
#include "data/character_names.h"

#include <algorithm>

#include "data/game_indexes.h"

namespace chargen {

namespace {

// Each list one text, the names parted by blanks: constant bytes with no
// address in them, which the loader need not fix up at start-up (a table
// of views would be some 7 KiB of such addresses).
// clang-format off
constexpr char kDwarfMen[] =
    "Balbold Balrik Dromgar Gardin Gardur Garmek Gromgorn Grommek Gromstak Hakdin "
    "Kolbold Kolgorn Mordur Narbold Nardin Narstak Ostdin Ostmek Ostvul Rogdin Rogdur "
    "Roggar Roggorn Rognar Skorgorn Skormek Skorvul Vorgorn Vorrik Vorvul";
// The pieces are joined with nothing between them, so each piece but the last needs its closing
// blank: without it Gritwyn and Guddra would become one name, GritwynGuddra.
constexpr char kDwarfWomen[] =
    "Berla Brundra Brunga Dismar Disna Disra Diswyn Fenga Fenra Gritdis Gritla Gritwyn "
    "Guddra Gudna Gudwyn Halga Ingga Ingla Kardis Mardis Marhild Rundis Runka Sigdra "
    "Sigla Signa Sigwyn Tordis Torla Velra";
constexpr char kElfMen[] =
    "Aelemir Aelevar Caeladris Caelevar Eilandor Eilarel Eilemir Eilion Faelinor "
    "Ionanthe Ionevar Ithelin Ithevar Loradris Loranthe Maelemir Neladris Nelanthe "
    "Saerandor Serinor Serion Thalandor Thalelin Thalinor Thaloris Vaeladris Vaelelin "
    "Ylanthe Ylemir Ylinor";
// One blank parts two names. A second one in a row would add an empty name to the result, because
// the splitter does not skip empty pieces.
constexpr char kElfWomen[] =
    "Caemiel Caeriel Caesira Caewyn Elalise Elathiel Elilindra Elinore Faevanna Ililise "
    "Ililithe Ilithiel Irawyn Luariel Luawyn Maelise Maethiel Maevanna Naeriel Naesira "
    "Naevanna Saesira Saethiel Saevanna Taelindra Taemiel Taeriel Vaeriel Ysemiel "
    "Ysethiel";
constexpr char kGnomeMen[] =
    "Bibbert Bibdle Bibwick Dobper Fimdle Fimper Gibny Gibsby Hobbert Hobkin Hoblo "
    "Hobnock Jotny Kibkin Kibsby Nobdle Pimlo Pimper Pimsby Quibkin Quibny Ropnock "
    "Ropper Ropsby Ropwick Tibper Wimbert Wimlo Wimnock Zibbert";
constexpr char kGnomeWomen[] =
    "Dilbina Dildwin Dilette Dilka Dilmara Filette Filnell Filsy Hildwin Hilka Hilnell "
    "Hilsy Lilka Lilpie Nilbina Pilsy Pilwisk Pipette Tamnell Tampie Tamsy Tamwisk "
    "Tilmara Wilette Wilmara Wilpie Wilsy Zilette Zilnell Zilmara";
// The order means nothing to the lookup, but a draw picks by position, so moving or adding a name
// changes what a seed gives.
constexpr char kHalfElfMen[] =
    "Adrian Alaric Anton Cedric Damian Dorian Emeric Evander Fabian Gareth Gideon Halric "
    "Ivor Jarren Julian Lucan Marius Nerian Orlan Quinlan Rowan Sebastian Silas Soren "
    "Tobiah Valerian Wystan Leander Tristan Lorcan";
constexpr char kHalfElfWomen[] =
    "Adria Aveline Brisa Celandine Dahlia Elsbeth Fiora Gwendolyn Helena Isolde Jessamy "
    "Kaia Linnea Maren Nerys Ophira Perrine Rhiannon Sabine Talia Una Vianne Wren Yselde "
    "Zora Amaris Cressida Delphine Liesel Seraphine";
constexpr char kHalflingMen[] =
    "Albert Alfred Archie Barney Basil Benny Clement Cuthbert Dudley Ernest Fred George "
    "Harold Herbert Horace Jack Jem Larkin Ned Norbert Oliver Percy Rufus Sam Stanley "
    "Teddy Timothy Wilbur Hubert Ralph";
constexpr char kHalflingWomen[] =
    "Ada Bella Betsy Briony Camomile Daisy Dora Elsie Flora Ginny Hattie Heather Holly "
    "Ivy Jenny Lettie Lily Lottie Maisie Milly Nell Olive Pansy Peggy Primrose Rosie "
    "Ruby Sally Tilda Violet";
// Thirty names, so a party with more than thirty men of this race gets numbered ones from
// chooseName, such as Zugok 2.
constexpr char kHalfOrcMen[] =
    "Burbek Burdug Burgor Burzar Dagok Dagzar Grubnash Grubok Grubrak Grubtuk Grubzar "
    "Hurgbek Hurgdug Kragmal Kragnash Kragrak Moggor Nakhdug Nakhgor Nakhnash Rukdug "
    "Rukgor Ruknash Shagash Shagmal Thurgor Thurnash Zugbek Zugdug Zugok";
constexpr char kHalfOrcWomen[] =
    "Ashma Bagda Bagma Bagza Durda Durrha Durtha Grana Graza Hultha Krakha Kratha Kraza "
    "Morkha Morza Nagrha Rukrha Shaga Shama Urda Urrha Ursha Vurda Vurkha Vurma Yagrha "
    "Zogka Zogma Zogna Zogza";
constexpr char kHumanMen[] =
    "Aldous Ambrose Anselm Bartholomew Bennet Conrad Crispin Edmund Florian Godfrey "
    "Gregor Hamon Hugo Jocelin Lambert Leofric Magnus Matthias Oswin Piers Ranulf "
    "Reginald Roderick Simon Thaddeus Ulric Walter Wilfred Osric Tobin";
// A name cannot hold a blank of its own, as it would be split into two names.
constexpr char kHumanWomen[] =
    "Adela Agnes Alys Beatrix Cecily Constance Edith Eleanor Elsa Emma Gisela Gunhild "
    "Hawise Ida Isabel Joan Juliana Katherine Mabel Margery Matilda Maud Petronella "
    "Rohesia Rosamund Sybil Wilhelmina Brunhild Odile Yolanda";
// clang-format on

std::string_view listOf(int raceIndex, int sexIndex) {
  const bool male = sexIndex == sex::kMale;
  // Past this check a sex that is not male is female, which the choices below rely on.
  if (!male && sexIndex != sex::kFemale) return {};
  switch (raceIndex) {
    // The view is made from a pointer, so its length runs up to the closing zero and leaves that
    // out.
    case race::kDwarf: return male ? kDwarfMen : kDwarfWomen;
    case race::kElf: return male ? kElfMen : kElfWomen;
    case race::kGnome: return male ? kGnomeMen : kGnomeWomen;
    case race::kHalfElf: return male ? kHalfElfMen : kHalfElfWomen;
    case race::kHalfling: return male ? kHalflingMen : kHalflingWomen;
    case race::kHalfOrc: return male ? kHalfOrcMen : kHalfOrcWomen;
    case race::kHuman: return male ? kHumanMen : kHumanWomen;
    default: return {};
  }
}

}  // namespace

std::vector<std::string_view> characterNames(int raceIndex, int sexIndex) {
  const std::string_view list = listOf(raceIndex, sexIndex);
  std::vector<std::string_view> names;
  for (std::size_t start = 0; start < list.size();) {
    // The last name has no blank after it; find then returns npos, the largest size, and min
    // brings it back to the end of the list.
    const std::size_t end = std::min(list.find(' ', start), list.size());
    names.push_back(list.substr(start, end - start));
    // Steps over the blank. For Ada Bella the first pass has start 0 and end 3, the next start 4
    // and end 9. After the last name start is one past the size, which ends the loop.
    start = end + 1;
  }
  return names;
}

}  // namespace chargen
