#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "cardtable/Card.h"
#include "cardtable/GameScoreTime.h"
#include "cardtable/MoveRequest.h"
#include "foundation/GameTableSize.h"

namespace Tervalo {

class CardGame;
class Stack;
class MovingCards;
class GameLogic;
class RecordList;
class GameScore;
class Hint;
class HintAuto;
class AutoComplete;

// Static hub of the card table: the shared objects, the layout constants and the move routine.
class ShareData {
public:
    static constexpr int RESOURCE_SCREEN_WIDTH = GameTableSize::RESOURCE_SCREEN_WIDTH;
    static constexpr int RESOURCE_SCREEN_HEIGHT = GameTableSize::RESOURCE_SCREEN_HEIGHT;
    static constexpr int MAX_REFERENCE_SCREEN_HEIGHT = GameTableSize::MAX_REFERENCE_SCREEN_HEIGHT;
    static constexpr int CARD_WIDTH = 100;
    static constexpr int CARD_HEIGHT = 128;
    static constexpr int TOP_P_HEIGHT = 70;
    static constexpr int TOP_L_HEIGHT = 165;
    static constexpr int MENU_LANDSCAPE_WIDTH = 100;
    static constexpr int LAYOUT_OFFSET = 15;
    static constexpr int DIFFICULTY_1 = 1;
    static constexpr int DIFFICULTY_3 = 3;
    static constexpr double AnimMoveCard = 0.25;
    static constexpr double UndoAnimMoveCard = 0.25;
    static constexpr int OPTION_UNDO = 1;
    static constexpr int OPTION_NO_RECORD = 2;
    static constexpr int OPTION_REVERSED_RECORD = 3;

    // Reference size (0 until first asked) and the card-table size in portrait terms; the numbers are kept
    // below the table (GameTableSize) so the screen bases read the same ones.
    static inline int& referenceScreenWidth = GameTableSize::referenceScreenWidth;
    static inline int& referenceScreenHeight = GameTableSize::referenceScreenHeight;
    static inline int& gameTableWidth = GameTableSize::gameTableWidth;
    static inline int& gameTableHeight = GameTableSize::gameTableHeight;

    // Shared objects. Cards and piles belong to the scene; the plain objects belong to the hub.
    static std::unique_ptr<CardGame> currentGame;
    static inline std::vector<Card*> cards;
    static inline std::vector<Stack*> stacks;
    static std::unique_ptr<MovingCards> movingCards;
    static std::unique_ptr<GameLogic> gameLogic;
    static std::unique_ptr<RecordList> recordList;
    static std::unique_ptr<GameScore> gameScore;
    static std::unique_ptr<Hint> hint;
    static std::unique_ptr<AutoComplete> autoComplete;
    static std::unique_ptr<HintAuto> hintAuto;
    // The best-ten lists of draw one and draw three (nothing until read or first won).
    static inline std::optional<std::vector<ScroeTime>> allOneScoreTimeArr;
    static inline std::optional<std::vector<ScroeTime>> allThreeScoreTimeArr;

    // Drops every shared object and cached size (a new table, or a test's fresh start).
    static void Clear();

    static Card* CardAt(int id);
    static Stack* StackAt(int id);

    // Screen sides as held in portrait, and the reference canvas they give.
    static int ScreenWidth() { return GameTableSize::ScreenWidth(); }
    static int ScreenHeight() { return GameTableSize::ScreenHeight(); }
    static int GetReferenceScreenHeight() { return GameTableSize::GetReferenceScreenHeight(); }
    static int GetReferenceScreenWidth() { return GameTableSize::GetReferenceScreenWidth(); }
    static int GetMaxReferenceScreenSzie() { return GameTableSize::GetMaxReferenceScreenSzie(); }
    static int ReferenceHeightFor(int screenWidth, int screenHeight) {
        return GameTableSize::ReferenceHeightFor(screenWidth, screenHeight);
    }
    static int ReferenceWidthFor(int screenWidth, int screenHeight) {
        return GameTableSize::ReferenceWidthFor(screenWidth, screenHeight);
    }
    static void SetGameTableSize(MyOrientation orientation, int left, int right, int top, int bottom) {
        GameTableSize::SetGameTableSize(orientation, left, right, top, bottom);
    }
    static int GetGameTableWidth(bool landscape) { return GameTableSize::GetGameTableWidth(landscape); }
    static int GetGameTableHeight(bool landscape) { return GameTableSize::GetGameTableHeight(landscape); }

    static int GetSettingDifficulty();
    static bool IsLeftHand();
    static bool IsAutoHint();

    static std::vector<Card::Data> GetCardDataList();
    static void UpdateStackSpacing();
    static void IsFlyComplete() {}

    // The move routine: every move of the player, the stock, the undo and the magic wand passes here. The
    // forms below make the one request.
    static void MoveToStack(const MoveRequest& request);
    static void MoveToStack(const std::vector<Card*>& cards, const std::vector<Stack*>& destinations,
                            int option, bool animate, double duration, bool isMagic);
    static void MoveToStack(const std::vector<Card*>& cards, Stack* destination, bool animate,
                            double duration);
    static void MoveToStack(const std::vector<Card*>& cards, Stack* destination, int option, bool animate,
                            double duration);
    static void MoveToStack(Card* card, Stack* destination, bool animate, double duration, bool isMagic);
    static void MoveToStack(Card* card, Stack* destination, int option, bool animate, double duration,
                            bool isMagic);

    // Headless play: ends every running card tween now, so each move completes as if its time had passed.
    static void FinishAllMoves();
    static bool AnyCardMoving();
};

}  // namespace Tervalo
