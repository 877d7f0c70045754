#pragma once

// What the seeded world holds, under the names that the look-ups take. Counts are as Maya sees them.
namespace demo {

// All six sign in with the same password. The rooms' other members have none.
namespace people {
inline constexpr char password[] = "garden-demo";

inline constexpr char maya[] = "maya@example.org";   // Maya Levin
inline constexpr char omar[] = "omar@example.org";   // Omar Haddad
inline constexpr char ana[] = "ana@example.org";     // Ana Ruiz
inline constexpr char noa[] = "noa@example.org";     // נועה ברק
inline constexpr char tom[] = "tom@example.org";     // Tom Becker, who has no picture
inline constexpr char priya[] = "priya@example.org"; // Priya Nair
} // namespace people

// Maya is in the first ten, listed in this order. A room of n members has the first n of the people above.
namespace rooms {
inline constexpr char garden[] = "Community garden"; // Maya's; 12 members; 6 unread, 4 in the main space
inline constexpr char chess[] = "Chess club";        // Omar's; 8 members
inline constexpr char physics[] = "Physics 101";     // Priya's; 31 members; 14 unread
inline constexpr char bridge[] = "Bridge project";   // Maya's; 5 members
inline constexpr char parents[] = "Parents, year 4"; // Ana's; 24 members; 1 unread
inline constexpr char office[] = "Head office";      // Tom's; 57 members
inline constexpr char weekend[] = "Weekend";         // Ana's; 3 members; no cards
inline constexpr char hebrew[] = "חוג קרמיקה";       // Noa's; 6 members
// Omar's; 9 members; has a picture
inline constexpr char longName[] =
    "Friends of the old railway bridge and riverside footpath restoration society";
inline constexpr char alone[] = "My notes"; // Maya's; no other member, no cards

inline constexpr char toJoin[] = "Book circle"; // Omar's, with Ana; Maya is not in it
inline constexpr char joinCode[] = "271828";    // of that room
} // namespace rooms

// Of the garden.
namespace spaces {
inline constexpr char tools[] = "Tools and seeds"; // Maya's, with Omar, Ana and Tom; 2 unread
inline constexpr char budget[] = "Budget";         // Ana's, with Maya
inline constexpr char oneToOne[] = "Omar Haddad";  // Maya's with Omar
} // namespace spaces

// The newest of the 48 cards in the garden's main space, oldest first.
namespace cards {
inline constexpr char longThread[] = "Who can water during the holidays?"; // Maya's; 66 comments
// Noa's
inline constexpr char hebrew[] = "השתילים של העגבניות הגיעו! 🍅 מי בא לעזור ביום שישי?";
inline constexpr char link[] = "A good guide to companion planting";    // Tom's
inline constexpr char documentLink[] = "Minutes of the spring meeting"; // Ana's
inline constexpr char pdf[] = "The planting plan, ready to print";      // Maya's
inline constexpr char video[] = "Sunrise over the north field";         // Omar's
inline constexpr char task[] = "Return your shed key by Friday";        // Maya's
inline constexpr char picturePoll[] = "Which flowers along the fence?"; // Priya's; Maya has voted
inline constexpr char openPoll[] = "Shall we keep bees?";               // Omar's; Maya has not voted
// Maya's
inline constexpr char text[] = "Site visit moved to Thursday. Bring boots: the north field is still wet.";
inline constexpr char picture[] = "The new beds, seen from the gate"; // Omar's; 3 unread comments
inline constexpr char poll[] = "Which day suits the planting?";       // Ana's; new; Maya has voted
} // namespace cards

} // namespace demo
