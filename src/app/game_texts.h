#pragma once
// The game's own words for its story, its opening and its closing credits.
#include <array>
#include <string_view>

namespace nw {

// The opening's first line, with "Presents" under it.
inline constexpr std::string_view kMakersCreditLine = "Edmund Quorvik";

// The Story menu's tale, paragraphs two carriage returns apart.
inline constexpr std::string_view kStoryText =
    "For seven hundred years the gates of Hell have stayed shut, sealed by the Reruzizove: "
    "little stones of old magic, set into the walls of the Netherway by people who knew better "
    "than to ask what was behind them.\r\r"
    "Now someone has prised out ten of them. The gates have cracked, and Hell is leaking into "
    "the world of men: ghosts in the larder, demons on the roof, something unspeakable in the "
    "drains.\r\r"
    "The ten stones must be found in the Realms of the Netherway, a tangle of burning ruins, "
    "frozen caves and worse. Only one man is brave enough, or daft enough, to fly his balloon "
    "down there.\r\r"
    "That man is the adventurer BARNABY THISTLE.\r\r"
    "Can he overcome the forces of evil with nothing but his hand-bombs and his Deadly Hunting "
    "Umbrella, and bring the Reruzizove home?";

// The epilogue that scrolls up at the end: paragraphs three empty lines apart.
inline constexpr std::string_view kEpilogueText =
    "Barnaby has saved the world of men. The ten Reruzizove are back in their walls, and the "
    "inner gates of the Netherway are shut tight once more.\r\r\r\r"
    "At long last he can fly home, hang up his umbrella, put the kettle on and rest, until the "
    "next adventure comes knocking.\r\r\r\r"
    "And yet one thing nags at him. Who stole the Reruzizove in the first place, and to what "
    "end?\r\r\r\r"
    "Those questions will need answers. Barnaby has a feeling, somewhere between his "
    "moustache and his boots, that he will soon be called back...\r\r\r\r"
    "...To the Netherway.";

// The closing credits: the maker, the six friends thanked and the closing words.
inline constexpr std::string_view kCreatorName = "Edmund Quorvik";
inline constexpr std::array<std::string_view, 6> kThankedNames = {"Mabel Thorncastle",  "Ivo Pennywhistle",
                                                                  "Rosa Fenwick-Drake", "Colm Ashgrove",
                                                                  "Tamsin Greaves",     "Old Mr Haddock"};

// Stage 8 of the ending: the maker's address, under "Barnaby Thistle Will Return!".
inline constexpr std::string_view kMakersAddress = "www.quorvik-software.example";

// The soundtrack player's credit line.
inline constexpr std::string_view kComposerCredit = "All music composed by Edmund Quorvik";

}  // namespace nw
