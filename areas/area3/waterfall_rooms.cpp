// SPDX-License-Identifier: GPL-3.0-or-later
// Behind the waterfall, where the cave maze comes out, and the waterfall
// itself in the middle of the mall.
#include "areas/area3/area3_program.h"

namespace gf {

namespace {
constexpr std::string_view kPurple = "The water is kind of...purple.";
constexpr std::string_view kNoContainer = "You haven't a container.";
// Used as a row pattern in both rooms, with "|" between words that count as the same. A
// string_view does not turn into a std::string by itself, which is why the rows wrap it.
constexpr std::string_view kPoison = "drink water|kool-aid";
constexpr std::string_view kPoisonJoke[] = {"Uh-oh...it tastes like poison...",
                                            "But it isn't.  It's just lousy Kool-Aid."};
}  // namespace

// Both rooms answer "wash hand" with this. DirtyHand takes up a place in ItemCount while it is 1,
// so the count drops only then; washing a clean hand gives the same reply and leaves the count
// alone. The test has to come before the flag is cleared, or the count would keep an item that is
// gone.
void Area3::WashHand() {
  // The hand stops being something carried once it is clean.
  if (s.DirtyHand == 1) s.ItemCount -= 1;
  Reply("Alrighty...your hands are reasonably clean now...");
  s.DirtyHand = 0;
}

// The handlers and exits hold this object's pointer, so the rooms must not outlive the Area3 that
// built them.
std::vector<Room> Area3::WaterfallRooms() {
  // Walking away from the waterfall by any exit uses up its long text.
  auto leaving = [this](std::string to) {
    // Go(to) is made once, while the table is built, and moved into the returned action. Running
    // that action sets the flag first and then makes the move.
    return [this, go = Go(std::move(to))] {
      s.WaterfallVisited = 1;
      go();
    };
  };
  return {
      Room{
          .key = "cavexit",
          .describe = [] {
            return Description{"Behind the Waterfall", 12,
                               {"     You are behind a waterfall, at the mouth of a cave maze.  A sign",
                                "is stuck in the rock.  A narrow, slippery path leads south."}};
          },
          .handlers =
              {
                  {"look water|kool-aid", Say(kPurple)},
                  {"look sign", Say("`Text Adventure Cave Maze #369.  Collect 'em all!'")},
                  {"look maze|cave|mouth", Say("From out here the cave looks almost interesting.  Almost...")},
                  {"wash hand", [this] { WashHand(); }},
                  {std::string(kPoison), Say({kPoisonJoke[0], kPoisonJoke[1]})},
                  {"get kool-aid|water", Say(kNoContainer)},
                  {"go water", TakenAs("s")},
                  {"go cave", TakenAs("n")},
              },
          .exits = {{"n",
                     [this] { EnterArea("gfar2.dat", GridEntry{.x = 6, .y = 1}); }},
                    {"s", "waterfall"}},
          .fallback = Say("You should be smacked for suggesting such a thing."),
      },
      Room{
          .key = "waterfall",
          .describe = [this] {
            // Only the value 0 gives the long text. Looking again without leaving still shows it,
            // but after a trip to mall1 and back the flag is 1 and the short one appears. "go
            // water" is taken as "n", so it uses up the long text too.
            if (s.WaterfallVisited == 0)
              return Description{"Waterfall", 11,
                                 {"     You are standing beside a huge indoor waterfall in the middle of",
                                  "a shopping mall.  Hardly any of the stores seem to be open, and the",
                                  "muzak is deafening.  A path leads behind the waterfall to the north.",
                                  "The mall stretches away to the east and west."}};
            return Description{"Waterfall", 12,
                               {"     You are beside the indoor waterfall.  A path leads behind it to",
                                "the north, and the mall stretches away to the east and west."}};
          },
          .handlers =
              {
                  {"look water|kool-aid", Say(kPurple)},
                  {"look store", Say("Why don't you go check the stores out?  They won't bite.  Much...")},
                  {"wash hand", [this] { WashHand(); }},
                  {std::string(kPoison), Say({kPoisonJoke[0], kPoisonJoke[1]})},
                  {"get kool-aid|water", Say(kNoContainer)},
                  {"go store", Say("Go east or west to check out the stores.")},
                  {"go water", TakenAs("n")},
              },
          .exits = {{"n", leaving("cavexit")}, {"e", leaving("mall1")}, {"w", leaving("mall3")}},
          .fallback = Say("Gah!  What a moronic suggestion!"),
      },
  };
}

}  // namespace gf
