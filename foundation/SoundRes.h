/*
 * Gives callers compile-time names for sound clips, to be handed to SoundManager. The value, not
 * the constant's name, forms the resource path and is the key of the volume table, so changing a
 * value means changing the clip's file name and any volume entry with it. A new name must also go
 * into All, whose size is written out: too many entries don't compile, while too few leave empty
 * names at the end.
 */
#pragma once
#include <array>
#include <string_view>

namespace Tervalo {

// The sound names: each is the resource name of a clip under "Music/". Most equal their constant's name;
// twelve do not, and two are Chinese file names, because the clips are filed under those names.
class SoundRes {
public:
    // From here to collectStar the value repeats the constant's name letter for letter. PlaySound
    // puts "Music/" in front, so this one loads "Music/achievement".
    static constexpr std::string_view achievement = "achievement";
    static constexpr std::string_view new_record = "new_record";
    // A different clip from undo_sound below; the two names are not interchangeable.
    static constexpr std::string_view undo = "undo";
    static constexpr std::string_view replaceFurniture = "replaceFurniture";
    static constexpr std::string_view replaceFurnitureEffect = "replaceFurnitureEffect";
    static constexpr std::string_view upgradeUnlockProgress = "upgradeUnlockProgress";
    static constexpr std::string_view unlockItem = "unlockItem";
    static constexpr std::string_view enterGameOpen = "enterGameOpen";
    static constexpr std::string_view turnScene = "turnScene";
    static constexpr std::string_view coinPlay = "coinPlay";
    static constexpr std::string_view starFull = "starFull";
    // Names are matched whole, so this shares nothing with starFull: neither the clip nor a volume
    // entry set for one applies to the other.
    static constexpr std::string_view starFull_openBox = "starFull_openBox";
    static constexpr std::string_view pet_feeding = "pet_feeding";
    static constexpr std::string_view pet_shower = "pet_shower";
    static constexpr std::string_view challenge_openBox = "challenge_openBox";
    static constexpr std::string_view roomUnlock = "roomUnlock";
    static constexpr std::string_view roomUnlockClick = "roomUnlockClick";
    static constexpr std::string_view licensing_sound = "licensing_sound";
    static constexpr std::string_view smokeCard = "smokeCard";
    static constexpr std::string_view hint_sound = "hint_sound";
    static constexpr std::string_view undo_sound = "undo_sound";
    // Plays at 0.4 through SoundManager's table. The table also lists numbered names such as
    // "chargeCard3" and "chargeCard3_1"; those have no constant here, so a check that walks All
    // covers just this base name.
    static constexpr std::string_view chargeCard = "chargeCard";
    static constexpr std::string_view starIcon = "starIcon";
    static constexpr std::string_view pause_sound = "pause_sound";
    static constexpr std::string_view game_victory = "game_victory";
    static constexpr std::string_view stuffedDog_call = "stuffedDog_call";
    // Listed in SoundManager's table at 0.4. Renaming the value without the table entry would
    // bring it back to full volume, since unlisted names play at 1.
    static constexpr std::string_view click_card = "click_card";
    static constexpr std::string_view popupWindow_sound = "popupWindow_sound";
    static constexpr std::string_view button_sound = "button_sound";
    static constexpr std::string_view turnPage_sound = "turnPage_sound";
    // Separate from card_error below, and its value has no "-wav" ending.
    static constexpr std::string_view card_error_new = "card_error_new";
    // One of three similar names: victoryAni, game_victory and victory each point to a clip of
    // their own.
    static constexpr std::string_view victoryAni = "victoryAni";
    // The trailing 1 is part of the clip's name, not an index that code counts up.
    static constexpr std::string_view openBaoxiang1 = "openBaoxiang1";
    static constexpr std::string_view tabAppear = "tabAppear";
    static constexpr std::string_view tabAndCoin = "tabAndCoin";
    static constexpr std::string_view collectCoin = "collectCoin";
    static constexpr std::string_view collectExp = "collectExp";
    static constexpr std::string_view collectStar = "collectStar";

    // From here on the value differs from the constant's name. The "-wav" ending is part of the
    // resource name, with a hyphen and not a dot, so the path is "Music/card_error-wav". Passing
    // the bare text "card_error" would ask for another resource.
    static constexpr std::string_view card_error = "card_error-wav";
    static constexpr std::string_view cardbacksite = "cardbacksite-wav";
    // The numbers in the draw_card names are fixed parts of two clip names, 1 and 3; there is no
    // constant for a 2, so don't build these names in a loop.
    static constexpr std::string_view draw_card1 = "draw_card1-wav";
    static constexpr std::string_view draw_card3 = "draw_card3-wav";
    static constexpr std::string_view main_menu_slide_in = "main_menu_slide_in-wav";
    static constexpr std::string_view main_menu_slide_out = "main_menu_slide_out-wav";
    static constexpr std::string_view new_deal = "new_deal-wav";
    // SoundManager's volume entry is filed under "place_card-wav", the value, and not under the
    // constant's name. VolumeOf(place_card) therefore finds 0.4, while VolumeOf("place_card")
    // would give 1.
    static constexpr std::string_view place_card = "place_card-wav";
    static constexpr std::string_view victory = "victory-wav";
    // The value has a hyphen where the constant needs an underscore, as a C++ name can't contain a
    // hyphen.
    static constexpr std::string_view card_fireworks = "card-fireworks";
    // The value is Chinese for "flip card" followed by a 2. It must match the clip's file name
    // character for character, so keep this source file in an encoding that preserves it.
    static constexpr std::string_view filp_Card = "翻牌2";
    // Chinese for gathering up the cards together. The same care with the encoding applies as for
    // filp_Card.
    static constexpr std::string_view card_TakeUpComplete = "统一收牌";

    // Every name above, for checks that each has its clip.
    static constexpr std::array<std::string_view, 50> All = {achievement,
                                                             new_record,
                                                             undo,
                                                             replaceFurniture,
                                                             replaceFurnitureEffect,
                                                             upgradeUnlockProgress,
                                                             unlockItem,
                                                             enterGameOpen,
                                                             turnScene,
                                                             coinPlay,
                                                             starFull,
                                                             starFull_openBox,
                                                             pet_feeding,
                                                             pet_shower,
                                                             challenge_openBox,
                                                             roomUnlock,
                                                             roomUnlockClick,
                                                             licensing_sound,
                                                             smokeCard,
                                                             hint_sound,
                                                             undo_sound,
                                                             chargeCard,
                                                             starIcon,
                                                             pause_sound,
                                                             game_victory,
                                                             stuffedDog_call,
                                                             click_card,
                                                             popupWindow_sound,
                                                             button_sound,
                                                             turnPage_sound,
                                                             card_error_new,
                                                             victoryAni,
                                                             openBaoxiang1,
                                                             tabAppear,
                                                             tabAndCoin,
                                                             collectCoin,
                                                             collectExp,
                                                             collectStar,
                                                             card_error,
                                                             cardbacksite,
                                                             draw_card1,
                                                             draw_card3,
                                                             main_menu_slide_in,
                                                             main_menu_slide_out,
                                                             new_deal,
                                                             place_card,
                                                             victory,
                                                             card_fireworks,
                                                             filp_Card,
                                                             card_TakeUpComplete};
};

}  // namespace Tervalo
