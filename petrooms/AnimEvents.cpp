/*
 * Runs the opening of a star box, driven by named events of its animation. PlayBox_Start draws the
 * contents or restores them, later events fly the cards out and show the button, and the click
 * pays. Card faces, backs and win animations are granted at the draw, while coins and counters
 * wait for the click. The draw is therefore stored until it is paid: a box interrupted in between
 * opens again with the same contents and no second grant.
 */
#include "petrooms/AnimEvents.h"

#include <algorithm>
#include <memory>

#include "cardtable/Card.h"
#include "cardtable/GameSaveHelper.h"
#include "foundation/EventManager.h"
#include "foundation/GameRandom.h"
#include "foundation/HandleTools.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/SpriteAtlasTools.h"
#include "foundation/TemplateRefs.h"
#include "petrooms/PetSceneHost.h"
#include "platform/anim/MotionComponents.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/json/Json.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/tween/RectTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Text.h"
#include "profile/PlayerAccount.h"
#include "profile/SettingManager.h"

namespace Tervalo {

using QVSdk::QVPlayerPrefs;

namespace {

// Paid by each of the three slots, so the first box is worth 300 coins.
constexpr int32_t kFirstBoxCoin = 100;
// Boxes 5 and 10 have a fixed kind of prize; the number is the count of claimed boxes plus one.
constexpr int32_t kFirstBackBox = 5;
constexpr int32_t kFirstWinAniBox = 10;
constexpr int kDeck = 52;

// The box as it was opened: its number, the three amounts and what the right slot won.
struct OpenedBox {
    int32_t box = 0;
    int32_t left = 0, middle = 0, right = 0;
    // The GetBoxType as a number; reading accepts 0 to 3.
    int32_t type = 0;
    // A card id from 0 to 51 for a face, an index for a back or a win animation, and -1 for coins.
    int32_t prize = -1;
    int32_t style = 0;
    // One list of names serves writing and reading, so a field added here is both stored and
    // restored.
    template <class V>
    void Fields(V& v) {
        v("box", box);
        v("left", left);
        v("middle", middle);
        v("right", right);
        v("type", type);
        v("prize", prize);
        v("style", style);
    }
};

int32_t DrawCoin() {
    // GameRandom::Range can return its upper bound, so the last index is passed and not the size.
    constexpr int kLast = static_cast<int>(AnimEvents::coinArr.size()) - 1;
    return AnimEvents::coinArr[static_cast<size_t>(GameRandom::Range(0, kLast))];
}

// A back-or-win-animation box sets when the next one comes.
void ScheduleNext(int32_t box) {
    // The next special box is the sum of both values: box 10 with a drawn count of 24 leads to box
    // 34.
    QVPlayerPrefs::SetInt(PrefsKey::GetCard_Back_Win_Start, box);
    QVPlayerPrefs::SetInt(PrefsKey::GetCard_Back_Win_Count, GameRandom::Range(20, 30));
}

// The picture from the cards atlas when it has it, else from the named fallback.
std::shared_ptr<platform::Sprite> Picture(const std::string& name, std::string_view fallbackAtlas,
                                          const std::string& fallbackName) {
    if (auto atlas = SpriteAtlasTools::GetAtlas(AnimEvents::kCardsAtlas)) {
        const auto names = atlas->Names();
        // The name is searched for first, so that a picture the atlas lacks goes on to the
        // fallback.
        if (std::find(names.begin(), names.end(), name) != names.end()) return atlas->GetSprite(name);
    }
    // An empty fallback atlas means there is no second source, and the result is null.
    return fallbackAtlas.empty() ? nullptr : SpriteAtlasTools::GetSprite(fallbackAtlas, fallbackName);
}

void SetSprite(const platform::Handle<platform::Image>& image, std::shared_ptr<platform::Sprite> sprite) {
    if (auto* i = image.get()) {
        i->SetSprite(std::move(sprite));
        // ShowRightSlot hides both pictures beforehand; the one that gets a sprite is switched on
        // here.
        i->gameObject().SetActive(true);
    }
}

// Card ids run Spades 0-12, Hearts 13-25, Clubs 26-38, Diamonds 39-51; the card table numbers suits
// 1 Clubs, 2 Hearts, 3 Spades, 4 Diamonds.
int TableSuit(int cardId) {
    // Indexed by the suit's place in the card ids: 27 / 13 is 2, which gives 1, Clubs. The clamp
    // keeps an id outside the deck within the array: 60 / 13 is 4 and becomes 3.
    static constexpr int kSuits[] = {3, 2, 1, 4};
    return kSuits[std::clamp(cardId / 13, 0, 3)];
}

}  // namespace

void AnimEvents::RegisterTemplateType() {
    using platform::ComponentRegistry;
    // A repeated call ends here, so that the type is registered once.
    if (ComponentRegistry::Find(kTypeName)) return;
    platform::RegisterMotionComponents();
    ComponentRegistry::Register<AnimEvents>(
        kTypeName, [](AnimEvents& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            // The names are keys of the template's data and must match it; Obj binds a scene
            // object and Comp a component.
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("buttonGo", c.buttonGo);
            f.Obj("allGo", c.allGo);
            f.Comp("box_start", c.box_start);
            f.Comp("box_startLoop", c.box_startLoop);
            f.Comp("box_card", c.box_card);
            f.Obj("leftCardGO", c.leftCardGO);
            f.Obj("middleCardGO", c.middleCardGO);
            f.Obj("rightCardGO", c.rightCardGO);
            f.Obj("rightCoinsGo", c.rightCoinsGo);
            f.Obj("rightCardGo", c.rightCardGo);
            f.Comp("leftEndTr", c.leftEndTr);
            f.Comp("middleEndTr", c.middleEndTr);
            f.Comp("rightEndTr", c.rightEndTr);
            f.Comp("rightCardImg", c.rightCardImg);
            f.Comp("rightAnimationImg", c.rightAnimationImg);
            f.Comp("leftText", c.leftText);
            f.Comp("middleText", c.middleText);
            f.Comp("rightText", c.rightText);
        });
}

void AnimEvents::Awake() {
    lisIndex.clear();
    // The order left, middle, right is what the positions 0 to 2 in FlyOut index.
    lisGos = {leftCardGO, middleCardGO, rightCardGO};
    HandleTools::BindClick(buttonGo.get(), *this, &AnimEvents::Btn_to_Click);
}

// Maps the function name of an animation event to a step. The names have to match those in the
// animation; an unknown one runs nothing and returns false.
bool AnimEvents::OnAnimationEvent(const platform::AnimationEvent& event) {
    static const std::pair<std::string_view, void (AnimEvents::*)()> kSteps[] = {
        {"PlayBox_Start", &AnimEvents::PlayBox_Start},
        {"Play_box_CardLeft", &AnimEvents::Play_box_CardLeft},
        {"Play_box_CardMiddle", &AnimEvents::Play_box_CardMiddle},
        {"Play_box_CardRight", &AnimEvents::Play_box_CardRight},
        {"pShowOfButton", &AnimEvents::pShowOfButton},
        {"ShowGuide_OpenBack", &AnimEvents::ShowGuide_OpenBack},
    };
    for (const auto& [name, step] : kSteps) {
        if (event.function != name) continue;
        (this->*step)();
        return true;
    }
    return false;
}

// Builds the atlas name from a card id and a zero-based style. Id 14 in style 0 is suit 14 / 13 =
// 1, Hearts, with rank 14 % 13 + 1 = 2 and the ending "-s1".
std::string AnimEvents::CardFaceName(int cardId, int style) {
    return "Card-" + Card::SuitWord(TableSuit(cardId)) + "-" + Card::RankText(cardId % 13 + 1) + "-s" +
           std::to_string(style + 1);
}

// Names count from 1 with two digits: index 8 gives "Card-Back-BG-09" and index 9
// "Card-Back-BG-10".
std::string AnimEvents::CardBackName(int index) {
    const int n = index + 1;
    return std::string("Card-Back-BG-") + (n < 10 ? "0" : "") + std::to_string(n);
}

std::string AnimEvents::WinAniName(int index) {
    return "card_shape" + std::to_string(index + 1);
}

void AnimEvents::PlayBox_Start() {
    SoundManager::Instance().PlaySound(SoundRes::starFull_openBox);
    // Forgets the places taken in the last show, or the redraw in FlyOut would treat them as used.
    lisIndex.clear();
    HandleTools::SetActive(buttonGo, false);
    for (auto& card : lisGos) HandleTools::SetActive(card, false);
    for (auto* effect : {box_start.get(), box_startLoop.get()})
        if (effect) effect->Play();

    // The stored count rises at the click, so a box that was opened but not claimed gets the same
    // number again and finds its stored draw.
    const int32_t box = QVPlayerPrefs::GetInt(PrefsKey::GetStarCardCount, 0) + 1;
    // Set for a restored box as well, since that one is still unpaid.
    opened_ = true;
    if (!RestoreOpenedBox(box)) {
        // The right slot starts as empty coins. A prize leaves iRightCoin at 0, so that the sum
        // paid at the click covers the left and middle slots alone.
        iRightCoin = 0;
        getObjType = GetBoxType::coin;
        prizeIndex_ = -1;
        prizeStyle_ = 0;
        iLeftCoin = DrawCoin();
        iMiddleCoin = DrawCoin();
        if (box == 1)
            iLeftCoin = iMiddleCoin = iRightCoin = kFirstBoxCoin;
        else
            DrawRightSlot(box);
        // The grant and the box's draw reach disk together.
        StoreOpenedBox(box);
    }
    ShowRightSlot();
    HandleTools::SetText(leftText, std::to_string(iLeftCoin));
    HandleTools::SetText(middleText, std::to_string(iMiddleCoin));
    HandleTools::SetText(rightText, std::to_string(iRightCoin));
}

// Decides the right slot by box number: 10 tries a win animation, 5 a card back, a scheduled box
// one of the two, and the others a card face.
void AnimEvents::DrawRightSlot(int32_t box) {
    const int32_t start = QVPlayerPrefs::GetInt(PrefsKey::GetCard_Back_Win_Start, -1);
    const int32_t count = QVPlayerPrefs::GetInt(PrefsKey::GetCard_Back_Win_Count, -1);
    bool granted = false;
    if (box == kFirstWinAniBox) {
        granted = TryWinAni();
        // This grant starts the schedule: until it has run, the stored start stays at -1 and no
        // box matches it.
        if (granted) ScheduleNext(box);
    } else if (box == kFirstBackBox) {
        granted = TryBack();
    } else if (start != -1 && int64_t{box} == int64_t{start} + count) {
        // Backs and win animations take turns, beginning with a back. If the kind whose turn it is
        // has nothing to grant, the other is tried.
        const bool backFirst = QVPlayerPrefs::GetBool(PrefsKey::Is_CardBack, true);
        bool back = backFirst;
        granted = backFirst ? TryBack() : TryWinAni();
        if (!granted) {
            back = !backFirst;
            granted = backFirst ? TryWinAni() : TryBack();
        }
        if (granted) {
            ScheduleNext(box);
            // The flag follows what was really granted: after a back the next turn is a win
            // animation, even if the back was the second choice.
            QVPlayerPrefs::SetBool(PrefsKey::Is_CardBack, !back);
        }
    } else {
        granted = TryFace();
    }
    // Coins fill the slot when no prize could be granted, for example because all are owned.
    if (!granted) {
        getObjType = GetBoxType::coin;
        prizeIndex_ = -1;
        iRightCoin = DrawCoin();
    }
}

// The slot's members change after a successful grant, so a failed try leaves them untouched for
// the next one. The index is also stored under the key for the new win animation.
bool AnimEvents::TryWinAni() {
    int index = -1;
    if (!GameSaveHelper::SetRandomCardWinAniHave(index)) return false;
    getObjType = GetBoxType::victoryAni;
    prizeIndex_ = index;
    QVPlayerPrefs::SetInt(PrefsKey::CardWinAni_red, index);
    return true;
}

bool AnimEvents::TryBack() {
    int index = -1;
    if (!GameSaveHelper::SetRandomCardBackHave(index)) return false;
    getObjType = GetBoxType::cardBack;
    prizeIndex_ = index;
    // For backs the stored value is the style id and not the index.
    QVPlayerPrefs::SetString(PrefsKey::CardBack_red, SettingManager::GetCardBackStyleId(index));
    return true;
}

// Grants a random missing card from the first style that is not complete, so one style fills up
// before the next begins.
bool AnimEvents::TryFace() {
    const auto styles = GameSaveHelper::GetCardFrontStyleHaveCount();
    for (size_t style = 0; style < styles.size(); ++style) {
        const auto& owned = styles[style];
        if (owned.size() >= kDeck) continue;
        int cardId = 0;
        do {
            // Draws until a card is not owned yet. The size check above ensures at least one of
            // the 52 is missing, so the loop can end; with 51 owned it takes 52 draws on average.
            cardId = GameRandom::Range(0, kDeck - 1);
        } while (std::find(owned.begin(), owned.end(), cardId) != owned.end());
        if (!GameSaveHelper::AddCardFrontStyleHaveCount(cardId)) return false;
        getObjType = GetBoxType::cardFront;
        prizeIndex_ = cardId;
        prizeStyle_ = static_cast<int32_t>(style);
        QVPlayerPrefs::SetInt(PrefsKey::CardFront_red, prizeStyle_);
        return true;
    }
    return false;
}

// Works from the type, index and style alone, so a restored box looks the same as a newly drawn
// one.
void AnimEvents::ShowRightSlot() {
    const bool coin = getObjType == GetBoxType::coin;
    HandleTools::SetActive(rightCoinsGo, coin);
    HandleTools::SetActive(rightCardGo, !coin);
    // Both pictures go off first, because the objects keep what an earlier box showed.
    HandleTools::SetObjectActive(rightCardImg, false);
    HandleTools::SetObjectActive(rightAnimationImg, false);
    switch (getObjType) {
        case GetBoxType::cardFront: {
            const int rank = prizeIndex_ % 13 + 1;
            SetSprite(
                rightCardImg,
                Picture(CardFaceName(prizeIndex_, prizeStyle_), Card::GetSpriteAtlasName(prizeStyle_, rank),
                        Card::FaceTextureName(TableSuit(prizeIndex_), rank, prizeStyle_)));
            break;
        }
        case GetBoxType::cardBack:
            SetSprite(rightCardImg, Picture(CardBackName(prizeIndex_), Card::GetCardBackSpriteAtlasName(1),
                                            SettingManager::GetCardBackStyleId(prizeIndex_)));
            break;
        case GetBoxType::victoryAni:
            // Win animations have no fallback atlas, so a name the cards atlas lacks gives a null
            // sprite.
            SetSprite(rightAnimationImg, Picture(WinAniName(prizeIndex_), {}, {}));
            break;
        case GetBoxType::coin:
            break;
    }
}

void AnimEvents::StoreOpenedBox(int32_t box) const {
    // The values are matched to OpenedBox by position, and all are int32_t: a field inserted in
    // the middle would shift the rest without a compile error.
    const OpenedBox opened{box,         iLeftCoin,  iMiddleCoin, iRightCoin, static_cast<int32_t>(getObjType),
                           prizeIndex_, prizeStyle_};
    QVPlayerPrefs::SaveString(kOpenedBoxKey, platform::WriteJson(opened));
}

bool AnimEvents::RestoreOpenedBox(int32_t box) {
    // Every false from this method makes the caller draw a new box.
    if (!QVPlayerPrefs::HasKey(kOpenedBoxKey)) return false;
    OpenedBox opened;
    try {
        opened = platform::ReadJson<OpenedBox>(QVPlayerPrefs::GetString(kOpenedBoxKey));
    } catch (const platform::JsonError& e) {
        QVSdk::QVLog::Error(std::string(kOpenedBoxKey) + " is not readable: " + e.what());
        return false;
    }
    // A draw kept for another box number belongs to no box that can open now.
    if (opened.box != box || opened.type < 0 || opened.type > 3) return false;
    // The members are written after all checks have passed, so a rejected draw leaves none of its
    // values behind.
    iLeftCoin = opened.left;
    iMiddleCoin = opened.middle;
    iRightCoin = opened.right;
    getObjType = static_cast<GetBoxType>(opened.type);
    prizeIndex_ = opened.prize;
    prizeStyle_ = opened.style;
    return true;
}

// Sends one of the three cards, picked at random, from the box to the given end place. The place
// is set by the caller, the card by chance.
void AnimEvents::FlyOut(const platform::Handle<platform::RectTransform>& end, bool fresh) {
    // With fresh set, a card already in lisIndex is drawn again: after 2 and 0, just 1 is
    // accepted. The size test ends the loop once three are listed, when no free card would be left
    // to find.
    int position = GameRandom::Range(0, 2);
    // Three places for three cards: the later steps take one not yet flown.
    while (fresh && lisIndex.size() < 3 &&
           std::find(lisIndex.begin(), lisIndex.end(), position) != lisIndex.end())
        position = GameRandom::Range(0, 2);
    lisIndex.push_back(position);
    if (auto* effect = box_card.get()) effect->Play();
    if (static_cast<size_t>(position) >= lisGos.size()) return;
    auto* card = lisGos[static_cast<size_t>(position)].get();
    auto* target = end.get();
    if (!card) return;
    auto& rect = platform::RectTransform::Of(*card);
    // A tween still running from an earlier show would overwrite the start values set next.
    platform::Tweens::KillTarget(&rect);
    // The card starts at zero size on the box itself and is placed before it becomes visible.
    rect.SetLocalScale({0, 0, 1});
    rect.SetPosition(platform::RectTransform::Of(gameObject()).position());
    card->SetActive(true);
    platform::Tweens::Scale(rect, 1.0f, kFlyTime);
    // Without an end place the card still grows, but stays at the box.
    if (target) platform::Tweens::Move(rect, target->position(), kFlyTime);
}

void AnimEvents::pShowOfButton() {
    // PlayBox_Start hides the button, so the claim waits until the animation reaches this event.
    HandleTools::SetActive(buttonGo, true);
}

void AnimEvents::Btn_to_Click() {
    // One payment per opened box, however often the button is reached before the box hides.
    if (!opened_) return;
    opened_ = false;
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    auto& account = PlayerAccount::Current();
    // The account in memory and the stored value are reset together, so the next win counts from
    // 0.
    account.iCurStar = 0;
    QVPlayerPrefs::SetInt(PrefsKey::CurStar, 0);
    const int32_t b = QVPlayerPrefs::GetInt(PrefsKey::GetStarCount, 0);
    const int32_t c = QVPlayerPrefs::GetInt(PrefsKey::GetStarCardCount, 0);
    QVPlayerPrefs::SetInt(PrefsKey::GetStarCount, b + 1);
    QVPlayerPrefs::SetInt(PrefsKey::GetStarCardCount, c + 1);
    // The need the stars were counted against; the scene holds the stored value.
    const int32_t need = QVPlayerPrefs::GetInt(PrefsKey::TotalStar, 3);
    // GetStarCount counts the boxes claimed at the current need. With a need of 3, the third claim
    // has b = 2, raises the need to 4 and starts the count again at 0.
    if (b + 1 == need) {
        account.iTotalStar = b + 2;
        QVPlayerPrefs::SetInt(PrefsKey::TotalStar, b + 2);
        QVPlayerPrefs::SetInt(PrefsKey::GetStarCount, 0);
    }
    // The prize itself was granted at the draw; this sets the marker for a new style, with its
    // kind, and announces it.
    if (getObjType != GetBoxType::coin) {
        QVPlayerPrefs::SetBool(PrefsKey::New_CardStyle_Red, true);
        QVPlayerPrefs::SetInt(PrefsKey::New_CardStyle_RedIndex, static_cast<int32_t>(getObjType));
        EventManager::Instance().PostMessage(MsgType::New_cardStyle);
    }
    const int32_t coins = iLeftCoin + iMiddleCoin + iRightCoin;
    // With the table view open the coins are added directly; otherwise the amount goes out with a
    // message for the home page.
    if (PetSceneHost::Current().IsGameUIOpen())
        account.AddCoin(coins);
    else
        EventManager::Instance().PostMessageData(MsgType::AddCoin_HomepageAni, coins);
    // Removed before the save below, so the write that holds the payment also drops the paid draw.
    QVPlayerPrefs::DeleteKey(kOpenedBoxKey);
    // Stars, counters, the star need and the coins reach disk together.
    QVPlayerPrefs::Save();
    // The next show starts from the closed box, not from the cards of this one.
    for (auto& card : lisGos) HandleTools::SetActive(card, false);
    HandleTools::SetActive(buttonGo, false);
    HandleTools::SetActive(allGo, false);
    // Comes last, so that listeners find the payment stored and the box hidden.
    changeStarNum.Invoke(coins);
}

}  // namespace Tervalo
