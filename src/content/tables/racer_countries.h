/*
 * Holds a constant table of 32 invented countries with eleven first names each and copies it into
 * the slot layout of the name pick. `racerNameTable` builds a fresh table on each call, moving
 * each country up by one slot and filling slot 0 with a country that also has a slot of its own.
 * The order of the rows is therefore part of the data, because a row that moves is found under
 * another slot.
 */
#pragma once

#include "racing/racer_labels.h"

/// The countries of the racers' name pick and eleven names of each; every one of them made up.
namespace korvanta::content::races {

// Row n lands in slot n + 1 of `racerNameTable`: Aldoria, row 0, in slot 1 and Faroden, row 31, in
// slot 32. The size is written out, so a thirty-third row does not compile, while a missing one
// only leaves the last element initialised from an empty list. A first name does not tell its
// country, since Ivo is in both Aldoria and Wendmoor, and Ines in both Ostrelle and Tovarre.
inline constexpr std::array<racing::Kelvaro::NameCountry, 32> racerCountries{{
    {"Aldoria", {"Aren", "Brisa", "Calen", "Dova", "Eryk", "Fenna", "Garo", "Hesta", "Ivo", "Jessa", "Korin"}},
    {"Brevania", {"Lusa", "Marek", "Nell", "Orsin", "Pavla", "Quen", "Rasko", "Selma", "Tovin", "Una", "Vesko"}},
    {"Calvesse",
     {"Ademar", "Belline", "Cosmo", "Delfine", "Ettore", "Flavie", "Gaspo", "Helene", "Ilario", "Jolie", "Lisandro"}},
    {"Dorminia", {"Miro", "Nadja", "Oleg", "Petra", "Radu", "Sanda", "Tibor", "Ulla", "Vlado", "Zora", "Bojan"}},
    {"Estrava", {"Amaro", "Bianca", "Caio", "Dalva", "Elio", "Flora", "Gildo", "Hilda", "Iraci", "Joca", "Lia"}},
    {"Felmark", {"Aksel", "Britt", "Casper", "Ditte", "Esben", "Frida", "Gorm", "Hanne", "Ivar", "Jonna", "Kjell"}},
    {"Galdera", {"Alvar", "Berta", "Cruz", "Dulce", "Emilo", "Fausta", "Gael", "Hortensia", "Inigo", "Juana", "Lope"}},
    {"Harrowmere",
     {"Ashby", "Bryony", "Clement", "Delia", "Edric", "Fern", "Godric", "Hollis", "Imogen", "Jasper", "Linnet"}},
    {"Isteria", {"Anzo", "Bruna", "Ciro", "Dafne", "Enea", "Fiora", "Gino", "Ilda", "Lapo", "Mirta", "Nevio"}},
    {"Jorvale", {"Alder", "Brin", "Corra", "Dunstan", "Elsa", "Finlo", "Greer", "Hamish", "Isla", "Jock", "Kirsty"}},
    {"Kestania", {"Arvo", "Betta", "Kalle", "Dagny", "Eino", "Fanni", "Heikko", "Iida", "Jaakko", "Kerttu", "Lauri"}},
    {"Lunmarra",
     {"Amani", "Baraka", "Chiku", "Dalili", "Eshe", "Faraji", "Gamba", "Hodari", "Imara", "Jabari", "Kesi"}},
    {"Morvenia",
     {"Andrik", "Bohdana", "Danylo", "Eryna", "Fedir", "Halyna", "Ivanko", "Lesya", "Myron", "Orysia", "Taras"}},
    {"Norhaven", {"Arne", "Birgit", "Dag", "Eira", "Frode", "Gunvor", "Halvar", "Inga", "Joar", "Liv", "Magne"}},
    {"Ostrelle",
     {"Anouk", "Bastien", "Coralie", "Damien", "Elodie", "Fabrice", "Gaelle", "Hugo", "Ines", "Jules", "Lucille"}},
    {"Pelorin",
     {"Akis", "Eleni", "Fotis", "Galini", "Ilias", "Kleio", "Lefteris", "Myrto", "Nikitas", "Rhea", "Stavros"}},
    {"Quillandra",
     {"Arlo", "Blythe", "Corwin", "Dessa", "Emrys", "Fable", "Gideon", "Hazel", "Idris", "Juniper", "Kit"}},
    {"Rusvaria", {"Anzhel", "Borya", "Dasha", "Egor", "Fenya", "Grisha", "Ilya", "Katya", "Lyosha", "Mila", "Nika"}},
    {"Sarvonne",
     {"Alaric", "Beatrix", "Cyprien", "Doriane", "Evrard", "Fleur", "Gauvain", "Heloise", "Isaure", "Josselin",
      "Lorette"}},
    {"Tovarre", {"Adan", "Blanca", "Cayo", "Dalia", "Eloy", "Fabia", "Guido", "Ines", "Iker", "Jara", "Leire"}},
    {"Ulmeria",
     {"Aurel", "Brindusa", "Codrin", "Doina", "Emil", "Flavia", "Horia", "Ileana", "Luca", "Miruna", "Sorin"}},
    {"Valdessa",
     {"Amadeo", "Berenice", "Cosimo", "Donata", "Elia", "Fosca", "Giacinto", "Ippolita", "Leone", "Mafalda", "Ottone"}},
    {"Wendmoor",
     {"Alwin", "Beda", "Caedmon", "Dunne", "Edith", "Frideswide", "Godwin", "Hild", "Ivo", "Leofric", "Mildred"}},
    {"Xandria",
     {"Aziel", "Bashir", "Calla", "Darius", "Elara", "Farid", "Ghalia", "Hamid", "Ilyas", "Jamila", "Karim"}},
    {"Yselle",
     {"Alix", "Benoit", "Celeste", "Didier", "Eloise", "Florent", "Gisele", "Herve", "Iseult", "Jerome", "Laurine"}},
    {"Zerathia", {"Anahit", "Bagrat", "Daron", "Eteri", "Gohar", "Hayk", "Irakli", "Kamo", "Lusine", "Mher", "Nairi"}},
    {"Ambrosa", {"Adaeze", "Bolaji", "Chidi", "Dayo", "Ebele", "Folake", "Gozie", "Ikenna", "Jumoke", "Kemi", "Lanre"}},
    {"Belcarra",
     {"Aoife", "Bran", "Cathal", "Deirdre", "Eamon", "Fionn", "Grainne", "Lorcan", "Maeve", "Niamh", "Oisin"}},
    {"Corvania",
     {"Ales", "Bozena", "Ctibor", "Dusan", "Eliska", "Frantisek", "Hedvika", "Jarek", "Kveta", "Libor", "Milena"}},
    {"Drevalia",
     {"Aras", "Birute", "Dainius", "Egle", "Gintaras", "Ieva", "Jurgis", "Kotryna", "Laimis", "Ruta", "Saulius"}},
    {"Elmhollow", {"Aldous", "Briar", "Cedric", "Dulcie", "Elwyn", "Fennel", "Garnet", "Heath", "Ivy", "Jory", "Lark"}},
    {"Faroden",
     {"Asmund", "Bjork", "Dagrun", "Eyvind", "Gudrun", "Hakon", "Ingrid", "Jorunn", "Ketil", "Ragna", "Sigurd"}},
}};

/// The table of the name pick: slot 0 repeats slot 31, and slots 1 to 32 are the countries in order.
inline racing::Kelvaro::NameTable racerNameTable() {
    // The extra slot in front is why the loop reads `slot - 1`. Slot 0 gets Elmhollow, row 30, the
    // same row that the loop puts in slot 31. The loop runs to the table's own size, which may be
    // at most one more than the number of countries, 33 for 32 rows, or it would read past their
    // end. The 30 is a fixed index, so a row inserted before Elmhollow changes which country is
    // repeated.
    racing::Kelvaro::NameTable table{};
    table[0] = racerCountries[30];
    for (std::size_t slot = 1; slot < table.size(); ++slot) table[slot] = racerCountries[slot - 1];
    return table;
}

} // namespace korvanta::content::races
