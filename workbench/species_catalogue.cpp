/*
 * Holds the built-in tarantula catalogue as genera with their epithets and finds each species'
 * picture file. SpeciesCatalogue joins every genus with each of its epithets into "Genus epithet"
 * names, once and in table order. OwnPictureFile accepts only those names and turns away species
 * without a picture. It then takes a listed file-name exception or builds "Genus_epithet.jpeg",
 * and SpeciesPicturePath falls back to the default picture.
 */
#include "workbench/species_catalogue.h"

#include <algorithm>
#include <array>
#include <map>

#include "platform/app_folder.h"

namespace workbench {
namespace {

// One genus name and its species epithets, in catalogue order.
struct Genus {
  const char* name;
  std::vector<const char*> epithets;
};

const std::vector<Genus>& Genera() {
  // Built once, on the first call, as a function-local static.
  static const std::vector<Genus> genera = {
      {"Avicularia", {"aurantiaca", "avicularia", "azuraklaasi", "bicegoi", "braunshauseni", "diversipes",
                      "fasciculata", "geroldi", "guyana", "huriana", "laeta", "metallica", "minatrix",
                      "purpurea", "urticans", "velutina", "versicolor"}},
      {"Brachypelma", {"albiceps", "albopilosum", "angustum", "annitha", "auratum", "baumgarteni", "boehmei",
                       "emilia", "epicureanum", "kahlenbergi", "klaasi", "sabulosum", "schroederi", "smithi",
                       "vagans", "verdezi"}},
      {"Haplopelma", {"albostriatum", "hainanum", "lividum", "longipes", "minax", "robustum", "schmidti",
                      "vonwirthi"}},
      {"Poecilotheria", {"fasciata", "formosa", "hanumavilasumica", "metallica", "miranda", "ornata",
                         "pederseni", "regalis", "rufilata", "smithi", "striata", "subfusca", "tigrinawesseli",
                         "uniformis"}},
      {"Psalmopoeus", {"cambridgei", "irminia", "pulcher", "reduncus"}},
      {"Monocentropus", {"balfouri", "lambertoni"}},
      {"Lasiodora", {"cristata", "difficilis", "klugi", "parahybana", "striatipes"}},
      {"Chromatopelma", {"cyaneopubescens"}},
      {"Acanthoscurria", {"atrox", "brocklehursti", "chacoana", "fracta", "geniculata", "insubtilis",
                          "juruenicola", "musculosa", "natalensis", "sternalis", "suina"}},
      {"Grammostola", {"actaeon", "alticeps", "aureostriata", "cala", "chalcothrix", "grossa", "iheringi",
                       "mollicoma", "porteri", "pulchra", "pulchripes", "rosea", "vachoni"}},
      {"Cyriocosmus", {"bertae", "elegans", "leetzi", "perezmilesi"}},
      {"Ephebopus", {"cyanognathus", "murinus", "rufescens", "uatuman"}},
      {"Chilobrachys", {"andersoni", "dyscolus", "fimbriatus", "guangxiensis", "huahini", "sericeus"}},
      {"Nhandu", {"carapoensis", "chromatus", "coloratovillosus", "tripepii"}},
      {"Pterinochilus", {"chordatus", "lugardi", "murinus"}},
      {"Theraphosa", {"apophysis", "blondi"}},
      {"Xenesthis", {"immanis", "intermedia", "monstrosa"}},
      {"Sericopelma", {"rubronitens"}},
      {"Ornithoctonus", {"aureotibialis"}},
      {"Ceratogyrus", {"darlingi", "marshalli", "meridionalis"}},
      {"Aphonopelma", {"aberrans", "anax", "bicoloratum", "caniceps", "chalcodes", "crinirufum", "hentzi",
                       "iodius", "moderatum", "seemanni", "serratum"}},
      {"Cyclosternum", {"fasciatum", "pentalore", "schmardae"}},
  };
  return genera;
}

// Files whose names do not follow "Genus_epithet.jpeg".
const std::map<std::string, std::string, std::less<>>& PictureExceptions() {
  // Keys must equal whole catalogue names; std::less<> lets find take the string_view directly.
  // The files listed here differ by capital letters or by a cut-short name.
  static const std::map<std::string, std::string, std::less<>> exceptions = {
      {"Avicularia avicularia", "Avicularia_Avicularia.jpeg"},
      {"Avicularia aurantiaca", "Avicularia_Aurantiaca.jpeg"},
      {"Avicularia azuraklaasi", "Avicularia_Azuraklaasi.jpeg"},
      {"Chromatopelma cyaneopubescens", "Chromatopelma_cyaneopubesc.jpeg"},
      {"Poecilotheria hanumavilasumica", "Poecilotheria_hanumavilasu.jpeg"},
      {"Poecilotheria tigrinawesseli", "Poecilotheria_tigrinawesse.jpeg"},
  };
  return exceptions;
}

// Whole genera, and single species, that have no picture of their own yet.
bool HasNoPicture(std::string_view species) {
  // Each prefix ends in a space, so it matches only species of exactly that genus.
  static constexpr std::array<std::string_view, 3> kGeneraWithout = {"Lasiodora ", "Grammostola ", "Cyriocosmus "};
  for (std::string_view genus : kGeneraWithout)
    if (species.starts_with(genus)) return true;
  // Of Acanthoscurria only atrox has a picture: "Acanthoscurria geniculata" gives true, while
  // "Acanthoscurria atrox" gives false.
  if (species.starts_with("Acanthoscurria ")) return species != "Acanthoscurria atrox";
  return species == "Poecilotheria uniformis";
}

}  // namespace

const std::vector<std::string>& SpeciesCatalogue() {
  // The lambda runs once, when the static is first initialised.
  static const std::vector<std::string> catalogue = [] {
    std::vector<std::string> names;
    for (const Genus& genus : Genera())
      for (const char* epithet : genus.epithets) names.push_back(std::string(genus.name) + " " + epithet);
    return names;
  }();
  return catalogue;
}

std::optional<std::string> OwnPictureFile(std::string_view species) {
  const auto& catalogue = SpeciesCatalogue();
  // A linear search; a name outside the catalogue gets no picture even if a matching file exists.
  if (std::find(catalogue.begin(), catalogue.end(), species) == catalogue.end()) return std::nullopt;
  if (HasNoPicture(species)) return std::nullopt;
  // Exceptions are looked up before the name is turned into a file name.
  if (const auto exception = PictureExceptions().find(species); exception != PictureExceptions().end())
    return exception->second;
  std::string file(species);
  // Example: "Brachypelma smithi" becomes "Brachypelma_smithi.jpeg".
  std::replace(file.begin(), file.end(), ' ', '_');
  return file + ".jpeg";
}

std::string SpeciesPicturePath(std::string_view species) {
  const std::string separator(1, platform::kPathSeparator);
  // The result starts with a separator and has no folder before it. With '/', a species without a
  // picture gives "/images/Velkaro.gif", and the caller prepends the application folder.
  return separator + kPictureFolder + separator + OwnPictureFile(species).value_or(kDefaultPictureFile);
}

}  // namespace workbench
