/*
 * Makes each damaged copy from the untouched input by one to four random edits. One seeded
 * generator supplies the choices in sequence, so a copy depends on the draws made for those before
 * it. Edits can cancel out or do nothing, so a copy may equal the input, and it may also be empty.
 */
#pragma once

#include <QByteArrayList>
#include <QRandomGenerator>

// Damaged copies of a good input, the same for the same seed: flipped, cut, repeated and foreign bytes.
inline QByteArrayList mutations(const QByteArray &good, int count, quint32 seed = 1)
{
    QRandomGenerator random(seed);
    // Gives an index from 0 to size - 1, so insertions land before an existing byte and not after
    // the last. The minimum of 1 keeps the bound valid for empty input.
    const auto at = [&](const QByteArray &bytes) { return int(random.bounded(qMax(1, int(bytes.size())))); };
    static const QByteArrayList foreign = {"\"", "{",    "}",   "[",        "]",          ",",
                                           ":",  "null", "-1",  "1e999",    "\xff",       "\0",
                                           "&",  "=",    "://", "\xd7\x90", "99999999999"};

    QByteArrayList damaged;
    for (int i = 0; i < count; ++i) {
        QByteArray bytes = good;
        // Stops early once the bytes are gone, for instance after a cut at 0, because the flip
        // below needs a byte to write to.
        for (int change = 0, changes = 1 + int(random.bounded(4)); change < changes && !bytes.isEmpty();
             ++change) {
            switch (random.bounded(5)) {
            case 0:
                bytes[at(bytes)] = char(random.bounded(256));
                break;
            case 1:
                bytes.truncate(at(bytes));
                break;
            case 2: {
                const int from = at(bytes);
                // Repeats a piece of 0 to 15 bytes. mid() stops at the end of the data, so a start
                // close to it gives a shorter piece.
                bytes.insert(at(bytes), bytes.mid(from, int(random.bounded(16))));
                break;
            }
            case 3:
                bytes.insert(at(bytes), foreign[int(random.bounded(foreign.size()))]);
                break;
            default:
                bytes.remove(at(bytes), int(random.bounded(8)));
            }
        }
        damaged << bytes;
    }
    return damaged;
}
