/*
 * Records one move as plain numbers: the card's id, rank, suit and pile when it was recorded, and
 * the pile it should go to. SelectCard() and Destination() look the ids up afresh in the
 * controller's table at each call.
 */
#include "cardtable/GameVirtualSelectInfo.h"

#include "cardtable/GameVirtualCard.h"
#include "cardtable/GameVirtualDataController.h"
#include "cardtable/GameVirtualStack.h"
#include "foundation/TextFormat.h"

namespace Tervalo {

GameVirtualSelectInfo::GameVirtualSelectInfo(const GameVirtualCard& card, int destinationStackId) {
    SetCardInfo(card);
    SetStackInfo(destinationStackId);
}

void GameVirtualSelectInfo::SetCardInfo(const GameVirtualCard& card) {
    CardID = card.ID;
    CardRank = card.Rank;
    CardColor = card.Color;
    CardOriStackID = card.GetStackId();
}

const GameVirtualCard& GameVirtualSelectInfo::SelectCard() const {
    // The method returns a reference, so the empty card must outlive the call. It answers for ids
    // outside the table, such as the initial -1.
    static const GameVirtualCard none;
    const GameVirtualTable& table = GameVirtualDataController::Instance().Table();
    return CardID >= 0 && CardID < table.CardCount() ? table.Card(CardID) : none;
}

GameVirtualStack GameVirtualSelectInfo::Destination() const {
    return GameVirtualDataController::Instance().Table().Stack(DestinationStackID);
}

std::string GameVirtualSelectInfo::ToString() const {
    return TextFormat::Format(
        "CardID:{0} CardRank:{1} CardColor:{2} CardOriStackID:{3} DestinationStackID:{4}", CardID, CardRank,
        CardColor, CardOriStackID, DestinationStackID);
}

}  // namespace Tervalo
