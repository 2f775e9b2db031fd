#pragma once
#include <memory>
#include <vector>

namespace Tervalo {

class Card;
class Stack;

// The saved form of one undo record: card ids, origin pile ids, sub-move orders and turned card ids.
struct RecordSaveData {
    std::vector<int> cards;
    std::vector<int> origins;
    std::vector<int> orders;
    std::vector<int> flips;
    template <class V>
    void Fields(V& v) {
        v("cards", cards);
        v("origins", origins);
        v("orders", orders);
        v("flips", flips);
    }
    bool operator==(const RecordSaveData&) const = default;
};

// The undo history of the deal in play: one record per player action, undone newest first through the
// move routine.
class RecordList {
public:
    struct Record {
        std::vector<Card*> cardList;
        std::vector<Stack*> originsStackList;
        std::vector<int> moveOrder;  // equal values form one sub-move; the lowest is the newest
        std::vector<Card*> flipCards;
        const std::vector<Card*>& GetCards() const { return cardList; }
        const std::vector<Stack*>& GetStacks() const { return originsStackList; }
    };

    // Registers the Game_Undo handler (it joins at the bus's next frame update).
    RecordList();
    ~RecordList();
    RecordList(const RecordList&) = delete;
    RecordList& operator=(const RecordList&) = delete;

    void Add(const std::vector<Card*>& cards);
    void Add(const std::vector<Card*>& cards, const std::vector<Stack*>& origins);
    void Add(const std::vector<Card*>& cards, Stack* origin);
    void AddToLastEntry(const std::vector<Card*>& cards, const std::vector<Stack*>& origins);
    void AddToLastEntry(Card* card, Stack* origin);
    void AddFlip(Card* card);
    void DeleteLast();
    bool CheckCanUndo() const { return !records.empty(); }
    bool Undo();
    void Reset();
    void ResetNotRefreshUI() { records.clear(); }
    void RefreshUndoBtnState() const;

    std::vector<RecordSaveData> GetSaveData() const;
    void Load(const std::vector<RecordSaveData>& list);

    const std::vector<Record>& Records() const { return records; }
    size_t Count() const { return records.size(); }

private:
    void OnGameUndo();

    std::vector<Record> records;
    // The bus keeps its handlers for the run; this tells them when the history is gone.
    std::shared_ptr<RecordList*> self_;
};

}  // namespace Tervalo
