/*
 * Keeps all texts, the current language and the change handlers in one static State that every
 * method reaches through S(). The first Localize on an empty dictionary triggers Read, which fills
 * the dictionary from the resources and then selects English; later lookups go by language first
 * and key second. SetLanguage stores the name and runs the handlers, which usually call Localize
 * again. The item and level-up readers share only the CSV helpers and leave this state alone.
 */
#include "foundation/LocalizationManager.h"

#include <stdexcept>

#include "foundation/ConfigTableCsv.h"
#include "foundation/QVLog.h"
#include "platform/res/Resources.h"

namespace Tervalo {
namespace {
using Csv = ConfigTableCsv;

struct State {
    LocalizationManager::Table dictionary;
    bool read = false;
    std::string language = "English";
    // Starts with a handler that does nothing, as the event always had one.
    std::vector<std::pair<LocalizationManager::HandlerId, LocalizationManager::Handler>> handlers{{0, [] {}}};
    LocalizationManager::HandlerId nextId = 1;
};
// Built on the first call, so the state is ready even for a caller that runs during static
// initialisation.
State& S() {
    static State s;
    return s;
}

// Column 0 holds the keys and each further header cell names a language. With the header
// "Key,English,French", the line "ok,OK,Oui" stores "OK" under English and "Oui" under French. A
// language already added by an earlier resource is kept and extended.
void ReadLanguageResource(const std::string& path, const std::string& text) {
    const auto lines = Csv::Lines(text);
    if (lines.empty()) throw std::runtime_error("language table " + path + " holds no line");
    std::vector<std::string> header;
    for (auto& cell : Csv::Split(lines.front(), ',')) header.emplace_back(Csv::Trim(cell));
    auto& dictionary = S().dictionary;
    for (size_t j = 1; j < header.size(); ++j) dictionary.try_emplace(header[j]);
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto cells = Csv::SplitCells(lines[i]);
        // Guards the cells[j] access below, which runs up to the header's width; cells beyond that
        // width are ignored.
        if (cells.size() < header.size())
            throw std::runtime_error("language table " + path + ": the line of key \"" + cells[0] +
                                     "\" has " + std::to_string(cells.size()) + " cells, its header " +
                                     std::to_string(header.size()));
        for (size_t j = 1; j < header.size(); ++j) {
            // try_emplace reports false when the key is already there. The dictionary is shared by
            // all resources, so a repeat in another resource fails too, while the same key under a
            // different language column is fine.
            if (!dictionary[header[j]].try_emplace(cells[0], cells[j]).second)
                throw std::runtime_error("language table " + path + ": key \"" + cells[0] + "\" repeats in " +
                                         header[j]);
        }
    }
}

// A short row is accepted: with 5 cells the fields up to iPrice are filled and the others keep
// their initial values. Inserting a table column shifts each index after it.
ItemData ItemFromCells(const Csv::Row& c) {
    // Columns by position; belongRoom, getTime and iCount are not in the table.
    ItemData item;
    const size_t n = c.size();
    if (n > 0) item.sItemId = c[0];
    if (n > 1) item.sName = c[1];
    if (n > 2) item.sDescribe = c[2];
    if (n > 3) item.type = Csv::Int(c[3]);
    if (n > 4) item.iPrice = Csv::Int(c[4]);
    if (n > 5) item.isRemove = Csv::Flag(c[5]);
    if (n > 6) item.sImage = c[6];
    if (n > 7) item.isHave = Csv::Flag(c[7]);
    if (n > 8) item.attributionType = Csv::Int(c[8]);
    if (n > 9) item.typeNameStr = c[9];
    if (n > 10) item.isStore = Csv::Flag(c[10]);
    if (n > 11) item.isLockStore = Csv::Flag(c[11]);
    if (n > 12) item.iLeveUnlock = Csv::Int(c[12]);
    if (n > 13) item.iSellPrice = Csv::Int(c[13]);
    if (n > 14) item.iUseEffect = Csv::Int(c[14]);
    return item;
}

LevelUpData LevelUpFromCells(const Csv::Row& c) {
    LevelUpData row;
    if (c.size() > 0) row.ilevel = Csv::Int(c[0]);
    if (c.size() > 1) row.iUpExperience = Csv::Int(c[1]);
    if (c.size() > 2) {
        row.objStr = c[2];
        // Only a non-empty cell creates the list: "a,b,c" gives three entries and iObjNum 3, while
        // an empty cell leaves both fields as LevelUpData initialises them.
        if (!row.objStr.empty()) {
            row.lisGetObjs = Csv::Split(row.objStr, ',');
            row.iObjNum = static_cast<int32_t>(row.lisGetObjs->size());
        }
    }
    if (c.size() > 3) row.lockRoom = c[3];
    if (c.size() > 4) row.iTestUpExperience = Csv::Int(c[4]);
    return row;
}
}  // namespace

const LocalizationManager::Table& LocalizationManager::Dictionary() {
    return S().dictionary;
}

void LocalizationManager::Read(std::string_view path) {
    // Once per run: a lookup made from inside a language-changed handler with no texts at all must not
    // read and raise the event again and again.
    if (S().read || !S().dictionary.empty()) return;
    // Set before the loading, so a read that throws also uses up the single attempt.
    S().read = true;
    for (const auto& [resource, text] : platform::Resources::LoadAllTexts(path))
        ReadLanguageResource(resource, *text);
    // Comes after the tables are filled, so that handlers started by it find their texts. When
    // English is already current, no handler runs.
    AutoLanguage();
}

const std::string& LocalizationManager::Localize(std::string_view key) {
    if (key.empty()) throw std::invalid_argument("localizationKey empty!");
    if (S().dictionary.empty()) Read("Localization");
    // Looked up only after Read, which may have changed the current language. The returned
    // reference points into the map, whose entries stay in place when others are added.
    auto language = S().dictionary.find(S().language);
    if (language == S().dictionary.end()) throw std::out_of_range("Language not found: " + S().language);
    auto text = language->second.find(key);
    if (text == language->second.end()) throw std::out_of_range("Translation not found: " + std::string(key));
    return text->second;
}

const std::string& LocalizationManager::Language() {
    return S().language;
}

void LocalizationManager::SetLanguage(const std::string& language) {
    if (language == S().language) return;
    // Stored before the handlers run, since they localize with the current language. The name is
    // not checked against the table; an unknown one shows up as the exception from Localize.
    S().language = language;
    // A snapshot, so handlers may add or remove handlers while the event runs.
    const auto handlers = S().handlers;
    // Because of the copy, a handler removed during this loop still gets its call, and one added
    // during it waits for the next change.
    for (const auto& [id, handler] : handlers) handler();
}

void LocalizationManager::AutoLanguage() {
    SetLanguage("English");
}

LocalizationManager::HandlerId LocalizationManager::AddLocalizationChanged(Handler handler) {
    // Ids start at 1 because 0 belongs to the built-in empty handler, which leaves 0 free to mean
    // "not subscribed" for callers.
    const HandlerId id = S().nextId++;
    S().handlers.emplace_back(id, std::move(handler));
    return id;
}

void LocalizationManager::RemoveLocalizationChanged(HandlerId id) {
    auto& handlers = S().handlers;
    for (auto it = handlers.begin(); it != handlers.end(); ++it) {
        // Id 0 is refused so that the built-in handler stays; an unknown id changes nothing. The
        // return must follow the erase, which invalidates the iterator.
        if (it->first == id && id != 0) {
            handlers.erase(it);
            return;
        }
    }
}

std::vector<ItemData> LocalizationManager::ReadDate(std::string_view path) {
    const auto resources = platform::Resources::LoadAllTexts(path);
    QVSdk::QVLog::Debug("===textAssets.Length===" + std::to_string(resources.size()));
    std::vector<ItemData> items;
    for (const auto& [resource, text] : resources) {
        // The folded text once per resource rather than once per quoted cell: the whole table per cell
        // would make the log grow with the square of the table.
        const bool quoted = text->find('"') != std::string::npos;
        if (quoted) QVSdk::QVLog::Debug("==1==" + *text);
        const auto lines = Csv::Lines(*text);
        if (lines.empty()) throw std::runtime_error("item table " + resource + " holds no line");
        if (quoted) {
            std::string folded;
            for (const auto& line : lines) folded += line + "\n";
            QVSdk::QVLog::Debug("==2==" + folded);
        }
        for (const auto& line : lines) QVSdk::QVLog::Debug("==3====lines=" + line);
        // Starts at 1 to skip this resource's header, so a resource with only a header adds no
        // items.
        for (size_t i = 1; i < lines.size(); ++i) items.push_back(ItemFromCells(Csv::SplitCells(lines[i])));
    }
    return items;
}

std::vector<LevelUpData> LocalizationManager::ReadLevelDate(std::string_view path) {
    std::vector<LevelUpData> rows;
    for (const auto& cells : Csv::Load(path, 1).rows) rows.push_back(LevelUpFromCells(cells));
    return rows;
}

std::string LocalizationManager::ReplaceMarkers(std::string_view text) {
    return Csv::ReplaceMarkers(text);
}

void LocalizationManager::ResetForTests() {
    // A fresh State also clears the read flag, so the next Localize loads the tables again, and
    // restarts the ids at 1. Texts obtained earlier by reference are gone after this.
    S() = State{};
}

}  // namespace Tervalo
