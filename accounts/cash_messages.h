#pragma once

#include "messaging/whatsapp_queue.h"

#include <QString>

// The fixed texts of cash entries and the "Payments Entry" window, as the user reads them.
namespace veltra::accounts::cashTexts {

// Refusals of "Save", in the order they are checked.
inline const QString otherNotAllowed = QStringLiteral("You are not allowd for Other entry");
inline const QString paymentNotAllowed = QStringLiteral("You are not allowed Payment");
inline const QString adjustmentNotAllowed =
    QStringLiteral("Yor are not alowed for payment adjustment");
inline const QString chooseCashAccount = QStringLiteral("Please slect the Cash Account");
inline const QString chooseTransactionTo =
    QStringLiteral("You not Select any option from \"Transaction to\" ");
inline const QString choosePaymentType = QStringLiteral("Please select payment type");
inline const QString enterAmount = QStringLiteral("Please enter Amount");
inline const QString confirmSave = QStringLiteral("Are you sure to save transection");
// Our own: what the entry cannot be written with.
inline const QString amountBelowZero = QStringLiteral("The amount cannot be less than 0.");
inline const QString adjustmentNeedsParty = QStringLiteral(
    "An adjustment changes a customer, supplier or salesman account: please choose one.");
inline const QString chooseParty =
    QStringLiteral("Please choose the customer, supplier or salesman of this entry.");
inline const QString refNoNotWhole =
    QStringLiteral("The Ref No. is written to the salesman's account and must be a whole number.");

// After "Save".
inline const QString& askWhatsApp = messaging::whatsAppTexts::askSend;
inline const QString askPrint = QStringLiteral("Want to Print Receipt");
inline const QString& noWhatsAppNumber = messaging::whatsAppTexts::noNumber;

// Delete.
inline const QString deleteNotAllowed = QStringLiteral("You cannot delete cash transaction");
inline const QString confirmDelete = QStringLiteral("Are yousre Sure to Delete this Transaction");
inline const QString deleted = QStringLiteral("Transaction has been deleted");
// Our own: a row written without a record of what it wrote cannot be undone exactly.
inline const QString deleteNotRecorded =
    QStringLiteral("This cash entry was written without a record of the account rows that go "
                   "with it, so it cannot be deleted here.");

// Descriptions of the journal rows.
inline const QString receivedFrom = QStringLiteral("Recive from ");
inline const QString paidToCash = QStringLiteral("Paid to ");
inline const QString paidToBank = QStringLiteral("Paid To ");

// Descriptions of the customer ledger rows.
inline const QString customerReceivedInCash = QStringLiteral("Recive to A/c User Cash ");
inline const QString customerPaidInCash = QStringLiteral("Paid from A/C User Cash ");
inline const QString customerPaidFromBank = QStringLiteral("Paid from A/C ");
// Of the supplier ledger rows.
inline const QString supplierReceivedInCash = QStringLiteral("Receive to A/C User cash ");
inline const QString supplierReceivedInBank = QStringLiteral("Receive to A/C ");
inline const QString supplierPaidInCash = QStringLiteral("Paid from User Cash ");
inline const QString supplierPaidFromBank = QStringLiteral("Paid from ");
// Of the salesman ledger rows.
inline const QString salesmanEntry = QStringLiteral("Commisionn Paid to ");
inline const QString collectionCommission = QStringLiteral("Recury Commision - ");

// Our own: the search boxes over the journals.
inline const QString notALineNumber = QStringLiteral("\"%1\" is not a line number.");
inline const QString notADate =
    QStringLiteral("\"%1\" is not a date. Please type the date as dd/mm/yyyy.");

// The receipt.
inline const QString receivedReceipt = QStringLiteral("Payment Recived Receipt");
inline const QString paidReceipt = QStringLiteral("Payment Paid Receipt");

} // namespace veltra::accounts::cashTexts
