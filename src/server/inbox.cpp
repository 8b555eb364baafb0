/*
 * Keeps players' inboxes as rows of `messages`, where two marks carry a gift through its life.
 * Sending inserts a row, listing marks it seen, and opening sets `opened`, which hides the row
 * without removing it. DropOpenedGifts then deletes it, or RestoreUnsavedGifts puts it back among
 * the unopened ones. The three request handlers end with MessageCounts, so their replies show the
 * state after the change.
 */
#include "server/inbox.h"

namespace corvallen::server {
namespace {

// The values of `listed`, besides 0 for a message that never was. A gift that has come back is new again, but the
// client may still show its row and would grant it with all the others.
constexpr int kSeen = 1;
constexpr int kCameBack = 2;

}  // namespace

Reply GetMessageList(Call& call) {
    const Language language = call.request.language;
    // Marked before the counts are taken, so this same reply already reports no new messages.
    call.db.Run("UPDATE messages SET listed = ? WHERE player = ? AND listed <> ?", kSeen, call.player, kSeen);
    Json list = Json::array();
    Rows rows = call.db.Query("SELECT * FROM messages WHERE player = ? AND NOT opened ORDER BY id DESC", call.player);
    while (rows.Next()) {
        list.push_back({{"msg_seq", rows.Text("id")},
                        {"sender_id", "0"},
                        {"sender_nickname", call.seed.sender.In(language)},
                        {"msg_title", rows.Text(language == Language::Korean ? "title_kr" : "title_eng")},
                        {"item_code", rows.Text("item_code")},
                        {"item_count", rows.Text("item_count")}});
    }
    return {Dump(list), MessageCounts(call)};
}

Reply OpenMessage(Call& call) {
    // A gift that is already opened still matches, so a repeated request succeeds as long as the
    // row exists.
    if (!call.db.Run("UPDATE messages SET opened = TRUE WHERE id = ? AND player = ?",
                     RequireText(call.request.body, "msg_seq"), call.player)) {
        throw Refusal("NO_SUCH_MESSAGE");
    }
    return {"", MessageCounts(call)};
}

Reply OpenAllMessage(Call& call) {
    // `listed` holds for kSeen and kCameBack alike. A message with item code 0 stays unopened
    // here.
    call.db.Run("UPDATE messages SET opened = TRUE WHERE player = ? AND listed AND item_code <> 0", call.player);
    return {"", MessageCounts(call)};
}

void SendGift(Call& call, const Gift& gift) {
    call.db.Run("INSERT INTO messages (player, title_kr, title_eng, item_code, item_count) VALUES (?, ?, ?, ?, ?)",
                call.player, gift.title.kr, gift.title.eng, gift.item_code, gift.count);
}

void DropOpenedGifts(Call& call) {
    call.db.Run("DELETE FROM messages WHERE player = ? AND opened", call.player);
}

void RestoreUnsavedGifts(Call& call) {
    call.db.Run("UPDATE messages SET opened = FALSE, listed = ? WHERE player = ? AND opened", kCameBack, call.player);
}

Json MessageCounts(Call& call) {
    // A gift that came back counts as unseen: three unopened messages marked 0, 1 and 2 give held
    // 3 and unseen 2.
    Rows rows = call.db.Query(
        "SELECT count(*) AS held, sum(listed <> ?) AS unseen FROM messages WHERE player = ? AND NOT opened", kSeen,
        call.player);
    rows.Next();
    return {{"MessageCount", rows.Int("held")}, {"MessageNewCount", rows.Int("unseen")}};
}

}  // namespace corvallen::server
