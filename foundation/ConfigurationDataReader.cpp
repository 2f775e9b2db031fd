/*
 * Turns configuration tables into lists of typed records. A record reader hands ReadTable a path,
 * the number of header lines and a lambda that fills one record from one line's cells; ReadTable
 * loads the text through ConfigTableCsv and returns the records in line order. Cells are bound to
 * fields by position, so moving a column in a table needs the same move in its lambda. No state is
 * kept between calls, and one bad cell throws out of the whole read, so a caller gets a complete
 * list or none.
 */
#include "foundation/ConfigurationDataReader.h"

#include <stdexcept>

#include "foundation/ConfigTableCsv.h"
#include "platform/log/HostLog.h"

namespace Tervalo {
namespace {
using Csv = ConfigTableCsv;

// Fills one record per data line; a short line leaves the later fields at their defaults and cells past
// the last column are ignored.
template <class Record, class Fill>
std::vector<Record> ReadTable(std::string_view path, int headerLines, Fill fill) {
    // Throws when the resource is missing or has no line at all; a table with header lines alone
    // gives an empty list instead.
    const Csv::Table table = Csv::Load(path, headerLines);
    std::vector<Record> records;
    records.reserve(table.rows.size());
    for (const auto& cells : table.rows) {
        Record record;
        fill(record, cells);
        records.push_back(std::move(record));
    }
    return records;
}
}  // namespace

std::vector<DogFoodLevelConfigData> ConfigurationDataReader::DogFoodLevelDataRead(std::string_view path) {
    return ReadTable<DogFoodLevelConfigData>(path, 1, [](DogFoodLevelConfigData& r, const Csv::Row& c) {
        // The order here is the column order. "3,50" sets lv to 3 and foodNumber to 50 and leaves
        // the rewards at 0, but "3,50," throws: the trailing comma makes a third, empty cell, and
        // Int rejects empty text.
        int32_t* columns[] = {&r.lv, &r.foodNumber, &r.rewardType, &r.rewardNumber};
        for (size_t i = 0; i < c.size() && i < std::size(columns); ++i) *columns[i] = Csv::Int(c[i]);
    });
}

std::vector<MissonData> ConfigurationDataReader::MissonDataRead(std::string_view path) {
    // Two header lines are skipped here, not one; with 1 the second would be read as data and its
    // first cell passed to Int.
    return ReadTable<MissonData>(path, 2, [](MissonData& r, const Csv::Row& c) {
        if (c.size() > 0) r.Id = Csv::Int(c[0]);
        if (c.size() > 1) r.desc = c[1];
        if (c.size() > 2) r.completeMissonRewardLiveness = Csv::Int(c[2]);
        if (c.size() > 3) r.missonType = Csv::Int(c[3]);
        if (c.size() > 4) r.missonRequireCount = Csv::Int(c[4]);
        if (c.size() > 5) r.locaKey = c[5];
    });
}

std::vector<MissonActivityBoxData> ConfigurationDataReader::MissonActivityBoxDataRead(std::string_view path) {
    return ReadTable<MissonActivityBoxData>(path, 2, [](MissonActivityBoxData& r, const Csv::Row& c) {
        if (c.size() > 0) r.Id = Csv::Int(c[0]);
        if (c.size() > 1) r.requireActivityNumber = Csv::Int(c[1]);
        // A chest line may stop before the awards and then has no prizes. Once the types cell is
        // there, the numbers and weights cells must follow.
        if (c.size() <= 2) return;
        if (c.size() < 5)
            throw std::runtime_error("activity chest " + c[0] +
                                     ": award types without award numbers or weights");
        // Three parallel "|" lists; the award numbers say how many prizes there are.
        const auto types = Csv::Split(c[2], '|');
        const auto numbers = Csv::Split(c[3], '|');
        const auto weights = Csv::Split(c[4], '|');
        if (types.size() < numbers.size() || weights.size() < numbers.size())
            throw std::runtime_error("activity chest " + c[0] +
                                     ": fewer award types or weights than award numbers");
        // The lists are matched by index: types "3|1", numbers "150|2" and weights "0.5|0.5" give
        // Coin 150 and Hint 2, each with weight 0.5. Surplus types or weights are ignored. An
        // empty numbers cell still splits into one empty part, so it throws in Int rather than
        // meaning no prizes.
        for (size_t k = 0; k < numbers.size(); ++k) {
            DailyAwardStruct award;
            // SplitCells trimmed the whole cell but not its parts, so "3 | 1" needs this Trim
            // before Int.
            award.awardType = static_cast<AwardType>(Csv::Int(Csv::Trim(types[k])));
            award.number = Csv::Int(Csv::Trim(numbers[k]));
            r.boxRewardDatas.emplace_back(award, Csv::Decimal(Csv::Trim(weights[k])));
        }
    });
}

std::vector<DogCardStyleUnlockCoinData> ConfigurationDataReader::DogCardStyleUnlockCoinDataRead(
    std::string_view path) {
    return ReadTable<DogCardStyleUnlockCoinData>(path, 1,
                                                 [](DogCardStyleUnlockCoinData& r, const Csv::Row& c) {
                                                     if (c.size() > 0) r.iD = Csv::Int(c[0]);
                                                     if (c.size() > 1) r.desc = c[1];
                                                     if (c.size() > 2) r.requireCoinNumber = Csv::Int(c[2]);
                                                 });
}

std::vector<EverDailyBoxRewardData> ConfigurationDataReader::EverDailyBoxRewardDataRead(
    std::string_view path) {
    return ReadTable<EverDailyBoxRewardData>(path, 1, [](EverDailyBoxRewardData& r, const Csv::Row& c) {
        if (c.size() > 0) r.ID = Csv::Int(c[0]);
        if (c.size() > 1) r.rewardType = Csv::Int(c[1]);
        if (c.size() > 2) r.number = Csv::Int(c[2]);
        if (c.size() > 3) r.weight = Csv::Decimal(c[3]);
    });
}

std::string ConfigurationDataReader::ReplaceMarkers(std::string_view text) {
    return Csv::ReplaceMarkers(text);
}

void ConfigurationDataReader::TestDataRead(std::string_view path) {
    // Skips one line whatever the table, so a table with two header lines shows its second one as
    // data. Cells "1" and "Coin" are logged as "1_Coin_".
    for (const auto& cells : Csv::Load(path, 1).rows) {
        std::string line;
        for (const auto& cell : cells) line += cell + "_";
        platform::HostLog::Error(line);
    }
}

}  // namespace Tervalo
