/*
 * Measures turning a JSON reply into WallMessageVO rows and merging them into a wall. Times are
 * divided by that of parsing the same reply, which makes the bounds depend little on the machine's
 * speed, or by that of a reply a tenth as long, which shows how the cost grows.
 */
#include "Bench.h"
#include "controller/utils/parse/CardsParseUtils.h"
#include "support/app/AppFixture.h"
#include "support/app/Rows.h"

using kit::TransformerUtil;

namespace {

// A reply whose cards have 45 members each.
QByteArray replyOf(int count)
{
    const QJsonObject more{{"TimeZone", "0"},
                           {"MediaSize", 48213},
                           {"MediaDescription", "A picture"},
                           {"Height", 480},
                           {"Width", 640},
                           {"ReadyStatus", 1},
                           {"FromClass", false},
                           {"SpecialKey", "0"},
                           {"Deleted", false},
                           {"NickName", "maya"},
                           {"KamroId", 7},
                           {"IsTrue1", true},
                           {"IsTrue2", false},
                           {"IsTrue3", false},
                           {"IsTrue4", false},
                           {"IsTrue5", false},
                           {"AMultiAnswers", false},
                           {"ARealtimeResaultsP", false},
                           {"MessageText", "Hello"},
                           {"Id", 1},
                           {"TCount", 3}};

    QJsonArray cards;
    for (int id = 1; id <= count; ++id) {
        cards << rows::card({.id = id,
                             .kind = rows::Card::Kind(id % 6),
                             .text = "The seeds of bed " + QString::number(id) + " have come up",
                             .file = "bed.jpg",
                             .answers = {"Yes", "No"},
                             .author = id % 40,
                             .more = more});
    }
    // Compact, so that white space does not slow the parsing that the other times are divided by.
    return QJsonDocument(cards).toJson(QJsonDocument::Compact);
}

double parsingOf(const QByteArray &reply)
{
    QJsonDocument parsed;
    // The last document is dropped in the uncounted step; otherwise the assignment would free it
    // within the measured time.
    return bench::milliseconds([&] { parsed = QJsonDocument::fromJson(reply); }, [&] { parsed = {}; });
}

// The reply is parsed once, outside the measure, but each merge makes its rows anew, so the time
// holds their conversion as well as the merge.
double mergeOf(const QByteArray &reply, bool isWallFull)
{
    const QJsonValue parsed = kit::parseJson(reply);
    kit::ObservableList<WallMessageVO> wall;
    const auto merge = [&] {
        CardsParseUtils::syncMessagesCollections(wall, TransformerUtil::createArray<WallMessageVO>(parsed),
                                                 true);
    };

    // Fills the wall before the first round. A full wall then meets the same ids again in each
    // round, so no card is new to it, while the other case is emptied before each.
    merge();
    return bench::milliseconds(merge, [&] {
        if (!isWallFull)
            wall.clear();
    });
}

void rowConversion()
{
    const AppFixture app;
    const QByteArray reply = replyOf(10'000);
    const QJsonValue parsed = kit::parseJson(reply);

    kit::Items<WallMessageVO> cards;
    // Clearing beforehand keeps the release of the previous round's rows out of the time.
    const double conversion = bench::milliseconds(
        [&] { cards = TransformerUtil::createArray<WallMessageVO>(parsed); }, [&] { cards.clear(); });
    bench::report("Converting 10,000 rows of 45 fields, against parsing them", conversion / parsingOf(reply),
                  2);
}

void cardMerge()
{
    const AppFixture app;
    const QByteArray reply = replyOf(10'000);
    const double parsing = parsingOf(reply);

    for (const bool isWallFull : {false, true}) {
        const QString what =
            QString("Merging 10,000 cards into %1 wall, against ").arg(isWallFull ? "a full" : "an empty");
        const double merge = mergeOf(reply, isWallFull);
        bench::report(what + "parsing them", merge / parsing, 3);
        // Ten times the cards cost 10 times as much if the growth is linear and about 13 times if
        // sorting leads, both within 20; quadratic growth would come near 100.
        bench::report(what + "1,000", merge / mergeOf(replyOf(1'000), isWallFull), 20);
    }
}

} // namespace

KAMRO_BENCH(rowConversion)
KAMRO_BENCH(cardMerge)
