/*
 * Holds a fixed table of menu labels in six languages, one row to a label, built at compile time.
 * The views point into string literals, so a row can be copied or kept without owning any text.
 */
#pragma once

#include <string_view>

namespace korvanta::content {

struct Translation {
    // Rows fill these fields by position, so their order must match the table's columns. A
    // language added at the end needs a text in each row: one left short still compiles, with an
    // empty view there.
    std::string_view english, finnish, german, swedish, russian, arabic;
};

/// The menu's main labels.
inline constexpr Translation translations[] = {
    {"Open world", "Avoin maailma", "Offene Welt", "Öppen värld", "Открытый мир", "عالم مفتوح"},
    {"Garage", "Autotalli", "Garage", "Garage", "Гараж", "المرآب"},
    {"Levels", "Tasot", "Level", "Nivåer", "Уровни", "المراحل"},
    {"Avatar", "Hahmo", "Avatar", "Avatar", "Персонаж", "الشخصية"},
    {"Settings", "Asetukset", "Einstellungen", "Inställningar", "Настройки", "الإعدادات"},
    {"Daily reward", "Päiväpalkinto", "Tagesbonus", "Dagsbelöning", "Награда дня", "مكافأة يومية"},
    {"Driving", "Ajaminen", "Fahren", "Körning", "Вождение", "القيادة"},
    {"Parking", "Pysäköinti", "Parken", "Parkering", "Парковка", "الركن"},
    {"One-tap parking", "Pikapysäköinti", "Schnellparken", "Snabbparkering", "Быстрая парковка", "ركن بلمسة"},
    {"Driver", "Kuljettaja", "Fahrer", "Förare", "Водитель", "السائق"},
    {"Music", "Musiikki", "Musik", "Musik", "Музыка", "الموسيقى"},
    {"Quality", "Laatu", "Qualität", "Kvalitet", "Качество", "الجودة"},
    {"Controls", "Ohjaus", "Steuerung", "Styrning", "Управление", "التحكم"},
    {"Road style", "Tietyyli", "Straßenstil", "Vägstil", "Стиль дорог", "نمط الطريق"},
    {"Language", "Kieli", "Sprache", "Språk", "Язык", "اللغة"},
};

} // namespace korvanta::content
