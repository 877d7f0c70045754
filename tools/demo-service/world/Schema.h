#pragma once

namespace demo {

// Run at every start. Dates are W3C texts in UTC; space 0 is a room's main space and has no row.
inline constexpr const char *schema[] = {
    "PRAGMA foreign_keys = ON",
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = NORMAL",

    R"(CREATE TABLE IF NOT EXISTS users (
        id INTEGER PRIMARY KEY, name TEXT, email TEXT UNIQUE COLLATE NOCASE, key TEXT UNIQUE, unique_key TEXT,
        picture TEXT DEFAULT '', salt BLOB, iterations INT, hash BLOB))",
    "CREATE TABLE IF NOT EXISTS devices (token TEXT PRIMARY KEY, user INT REFERENCES users)",
    "CREATE TABLE IF NOT EXISTS grants (token TEXT PRIMARY KEY, provider TEXT, name TEXT, email TEXT)",

    R"(CREATE TABLE IF NOT EXISTS rooms (
        id INTEGER PRIMARY KEY AUTOINCREMENT, key TEXT UNIQUE, name TEXT, category INT, code TEXT UNIQUE,
        owner INT REFERENCES users, picture TEXT DEFAULT '', created TEXT))",
    R"(CREATE TABLE IF NOT EXISTS spaces (
        id INTEGER PRIMARY KEY AUTOINCREMENT, room INT REFERENCES rooms ON DELETE CASCADE, name TEXT,
        owner INT REFERENCES users, partner INT DEFAULT 0, created TEXT))",
    R"(CREATE TABLE IF NOT EXISTS members (
        room INT REFERENCES rooms ON DELETE CASCADE, space INT, user INT REFERENCES users,
        PRIMARY KEY (user, room, space)))",

    R"(CREATE TABLE IF NOT EXISTS cards (
        id INTEGER PRIMARY KEY AUTOINCREMENT, room INT REFERENCES rooms ON DELETE CASCADE, space INT,
        author INT REFERENCES users, kind INT, text TEXT, public INT DEFAULT 0, created TEXT, updated TEXT,
        media_kind INT DEFAULT 0, media_name TEXT DEFAULT '', width INT DEFAULT 0, height INT DEFAULT 0,
        media_id INT AS (iif(kind = 2, id, 0)), feedback_id INT AS (iif(kind = 3, id, 0)),
        poll_id INT AS (iif(kind = 4, id, 0))))",
    R"(CREATE TABLE IF NOT EXISTS polls (
        card INTEGER PRIMARY KEY REFERENCES cards ON DELETE CASCADE, multiple BOOL, task BOOL,
        answer1 TEXT, correct1 BOOL, answer2 TEXT, correct2 BOOL, answer3 TEXT, correct3 BOOL,
        answer4 TEXT, correct4 BOOL, answer5 TEXT, correct5 BOOL))",
    R"(CREATE TABLE IF NOT EXISTS votes (
        id INTEGER PRIMARY KEY AUTOINCREMENT, card INT REFERENCES cards ON DELETE CASCADE,
        user INT REFERENCES users, created TEXT, correct BOOL,
        chose1 BOOL, chose2 BOOL, chose3 BOOL, chose4 BOOL, chose5 BOOL, UNIQUE (card, user)))",
    R"(CREATE TABLE IF NOT EXISTS comments (
        id INTEGER PRIMARY KEY AUTOINCREMENT, card INT REFERENCES cards ON DELETE CASCADE,
        author INT REFERENCES users, text TEXT, created TEXT,
        media_kind INT DEFAULT 0, media_name TEXT DEFAULT '', width INT DEFAULT 0, height INT DEFAULT 0))",
    "CREATE INDEX IF NOT EXISTS comments_by_card ON comments (card)",
    R"(CREATE TABLE IF NOT EXISTS mutes (
        card INT REFERENCES cards ON DELETE CASCADE, user INT REFERENCES users, PRIMARY KEY (card, user)))",

    // A row that is not yet `seen` stands for a card that has been sent to the user's wall.
    R"(CREATE TABLE IF NOT EXISTS reads (
        card INT REFERENCES cards ON DELETE CASCADE, user INT REFERENCES users, seen INT DEFAULT 0,
        last_comment INT DEFAULT 0, PRIMARY KEY (card, user)))",
    R"(CREATE VIEW IF NOT EXISTS unread AS
        SELECT *, iif(is_new, 1, comments) AS badge FROM (
            SELECT c.id AS card, c.room, c.space, m.user, c.author != m.user AND NOT ifnull(r.seen, 0) AS is_new,
                (SELECT count(*) FROM comments
                 WHERE card = c.id AND author != m.user AND id > ifnull(r.last_comment, 0)) AS comments
            FROM cards c JOIN members m USING (room, space)
            LEFT JOIN reads r ON r.card = c.id AND r.user = m.user))",

    // A file without bytes is drawn from its motif when it is first asked for.
    "CREATE TABLE IF NOT EXISTS files (path TEXT PRIMARY KEY, bytes BLOB, motif INT, variant INT)",
    R"(CREATE TRIGGER IF NOT EXISTS card_files AFTER DELETE ON cards BEGIN
        DELETE FROM files WHERE path GLOB '*/Apis/' || old.id || '/*'; END)",
    R"(CREATE TRIGGER IF NOT EXISTS comment_files AFTER DELETE ON comments BEGIN
        DELETE FROM files WHERE path GLOB '*/Apis/c' || old.id || '/*'; END)",
};

} // namespace demo
