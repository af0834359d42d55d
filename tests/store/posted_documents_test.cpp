/*
 * Checks that a posted document's lines are locked in the database, for each of the four document
 * kinds in kDocuments. Once the header's Save1 is 1, any statement that adds, removes or relinks
 * its lines, or changes a locked column, raises a Refusal carrying postedLinesRefused. The SQL
 * helpers fill a template's $header, $key, $lines and $link with the kind's quoted names, so one
 * set of statements runs against every kind. The second test races a posting station against a
 * line-adding station, kept in step each round by a barrier, and checks that the stored lines
 * always match what the posting read.
 */
#include "store/errors.h"
#include "store/posted_documents.h"
#include "store/transaction.h"
#include "tests/support/signed_in_shop.h"
#include "tests/support/station.h"

#include <gtest/gtest.h>

#include <barrier>

namespace veltra::store {
namespace {

// A document kind: its header and line tables.
struct DocumentTables {
  // The header table; key is its key column, which newDocument reads back through RETURNING.
  const char* header;
  const char* key;
  // The line table, whose link column holds the header's key.
  const char* lines;
  const char* link;
};

constexpr DocumentTables kDocuments[] = {
    {"Sales_Main", "Sales_Main_Id", "Sales_Detial", "Sales_Main_Id"},
    {"Sales_Main_Return", "Sales_Main_Return_ID", "Sales_Detial_Return", "Sales_Main_Return_Id"},
    {"Purchase_Main", "Purchase_Main_Id", "Purchase_Detial", "Purchase_Main_ID"},
    {"Purchase_Main_Return", "Purchase_Main_Return_Id", "Purchase_Detial_Return",
     "Purchase_Main_Return_ID"},
};

// Each placeholder is replaced by its quoted name everywhere in the text. None of the four
// placeholders is a prefix of another, so the replacements cannot clip each other.
QString sql(const char* text, const DocumentTables& document) {
  return QString::fromUtf8(text)
      .replace(QStringLiteral("$header"), SqlDialect::quote(std::string_view(document.header)))
      .replace(QStringLiteral("$key"), SqlDialect::quote(std::string_view(document.key)))
      .replace(QStringLiteral("$lines"), SqlDialect::quote(std::string_view(document.lines)))
      .replace(QStringLiteral("$link"), SqlDialect::quote(std::string_view(document.link)));
}

// Creates an open header (Save1 0) and returns its new key through RETURNING.
int newDocument(Connection& main, const DocumentTables& document) {
  return main.scalar(sql(R"(INSERT INTO $header ("Save1") VALUES (0) RETURNING $key)", document))
      .toInt();
}

// Adds a line of item 7 with the given quantity to document id.
void addLine(Connection& main, const DocumentTables& document, int id, double quantity) {
  main.execute(sql(R"(INSERT INTO $lines ($link, "Sub_Catagory_id", "Qty") VALUES (:id, 7, :qty))",
                   document),
               {{QStringLiteral("id"), id}, {QStringLiteral("qty"), quantity}});
}

// Save1 1 posts the document and 0 reopens it.
void setPosted(Connection& main, const DocumentTables& document, int id, int state) {
  main.execute(sql(R"(UPDATE $header SET "Save1" = :state WHERE $key = :id)", document),
               {{QStringLiteral("state"), state}, {QStringLiteral("id"), id}});
}

class PostedDocumentsTest : public testing::TestWithParam<test::Backend> {
protected:
  Connection& main() { return shop.main(); }
  double linesQuantity(const DocumentTables& document, int id) {
    return asNumber(
        main().scalar(sql(R"(SELECT SUM("Qty") FROM $lines WHERE $link = :id)", document),
                      {{QStringLiteral("id"), id}}));
  }

  test::SignedInShop shop{GetParam()};
};

// Every way of changing a posted document's lines is refused with the message, and the lines
// stay as they were; the columns no posting reads still change, and reopening frees the rest.
TEST_P(PostedDocumentsTest, PostedLinesRefuseEveryChangeUntilReopened) {
  for (const DocumentTables& document : kDocuments) {
    SCOPED_TRACE(document.lines);
    // One posted and one open document per kind; the open one lets the test try moving lines into
    // and out of the posted one.
    const int posted = newDocument(main(), document);
    const int open = newDocument(main(), document);
    addLine(main(), document, posted, 2);
    addLine(main(), document, open, 5);
    setPosted(main(), document, posted, 1);

    // Every statement below is run with both names bound. The ":open <> 0" term only makes :open
    // appear in it, and for any non-zero key it keeps all the rows.
    const store::SqlParameters ids{{QStringLiteral("posted"), posted},
                                   {QStringLiteral("open"), open}};
    // One statement per way of changing the posted lines: adding a line, changing Qty or the item,
    // deleting, and moving lines into or out of the posted document.
    const char* refused[] = {
        R"(INSERT INTO $lines ($link, "Sub_Catagory_id", "Qty") VALUES (:posted, 7, 1))",
        R"(UPDATE $lines SET "Qty" = 9 WHERE $link = :posted AND :open <> 0)",
        R"(UPDATE $lines SET "Sub_Catagory_id" = 8 WHERE $link = :posted AND :open <> 0)",
        R"(DELETE FROM $lines WHERE $link = :posted AND :open <> 0)",
        R"(UPDATE $lines SET $link = :posted WHERE $link = :open)",
        R"(UPDATE $lines SET $link = :open WHERE $link = :posted)",
    };
    for (const char* change : refused) {
      try {
        main().execute(sql(change, document), ids);
        // Reached only when execute returned without throwing.
        ADD_FAILURE() << "not refused: " << change;
      } catch (const Refusal& refusal) {
        EXPECT_EQ(refusal.message(), postedLinesRefused);
      }
    }
    // The posted document still holds its single line of 2 and the open one its line of 5, so no
    // refused statement changed a row.
    EXPECT_EQ(linesQuantity(document, posted), 2);
    EXPECT_EQ(linesQuantity(document, open), 5);

    // Sub_Catagory_Name is not among the locked columns, so renaming the posted document's one
    // line goes through and reports one row.
    EXPECT_EQ(main().execute(sql(R"(UPDATE $lines SET "Sub_Catagory_Name" = 'renamed' )"
                                 R"(WHERE $link = :posted AND :open <> 0)",
                                 document),
                             ids),
              1);
    // The open document still takes lines while the other one is posted.
    addLine(main(), document, open, 1);
    // Once reopened, the document takes a new line, and the delete then removes both of its lines.
    setPosted(main(), document, posted, 0);
    addLine(main(), document, posted, 1);
    EXPECT_EQ(main().execute(
                  sql(R"(DELETE FROM $lines WHERE $link = :posted AND :open <> 0)", document), ids),
              2);
  }
}

// One station posts a document (claims it, reads its lines, commits) while another adds a
// line to it: every round, the line is either in what the posting read or refused, so the
// posted lines are always the ones the posting took.
TEST_P(PostedDocumentsTest, LineAddedWhilePostingIsTakenOrRefused) {
  // Each round uses a fresh document, so the outcome of one round cannot carry into the next.
  constexpr int kRounds = 30;
  for (const DocumentTables& document : kDocuments) {
    SCOPED_TRACE(document.lines);
    std::vector<int> ids;
    for (int round = 0; round < kRounds; ++round) {
      ids.push_back(newDocument(main(), document));
      addLine(main(), document, ids.back(), 1);
    }
    std::vector<double> postedQuantity(kRounds);
    int refused = 0;
    // Both stations meet here at the start of every round, so the claim and the added line aim at
    // the same document at about the same moment.
    std::barrier step(2);
    test::Station poster(shop.sdata().dataFolder(), [&](shell::Session& session) {
      Connection& db = session.sdata().markitingAdo();
      for (int round = 0; round < kRounds; ++round) {
        step.arrive_and_wait();
        // The claim and the read of the lines share one transaction, and the checks below hold
        // that no line lands between them.
        Transaction transaction(db);
        // The "Save1" = 0 condition means the claim only takes a document that is still open.
        db.execute(
            sql(R"(UPDATE $header SET "Save1" = 1 WHERE $key = :id AND "Save1" = 0)", document),
            {{QStringLiteral("id"), ids[size_t(round)]}});
        // Sleeps of 0, 1 or 2 ms here (round % 3), against the adder's 0 or 1 ms (round % 2),
        // shift which station goes first from round to round.
        QThread::msleep(round % 3);
        // Each round's slot is written only by the poster, and the vector is sized before the
        // stations start.
        postedQuantity[size_t(round)] =
            asNumber(db.scalar(sql(R"(SELECT SUM("Qty") FROM $lines WHERE $link = :id)", document),
                               {{QStringLiteral("id"), ids[size_t(round)]}}));
        transaction.commit();
      }
    });
    test::Station adder(shop.sdata().dataFolder(), [&](shell::Session& session) {
      Connection& db = session.sdata().markitingAdo();
      for (int round = 0; round < kRounds; ++round) {
        step.arrive_and_wait();
        QThread::msleep(round % 2);
        try {
          // Adds the one extra line to this round's document; a Refusal means the document was
          // already posted.
          addLine(db, document, ids[size_t(round)], 1);
        } catch (const Refusal&) {
          ++refused;
        }
      }
    });
    test::runTogether({&poster, &adder});
    // Per round, the stored sum is 2 if the line went in before the claim and 1 if it was refused.
    // Either way it must equal what the posting read.
    for (int round = 0; round < kRounds; ++round)
      EXPECT_EQ(linesQuantity(document, ids[size_t(round)]), postedQuantity[size_t(round)])
          << "round " << round;
    // At least one refusal shows that the line sometimes arrived after the claim, so the posted
    // state really was exercised.
    EXPECT_GT(refused, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, PostedDocumentsTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::store
