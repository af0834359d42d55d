/*
 * Collects the captions, tooltips and messages of the setup windows and the invoice-type window as
 * named constants, together with the value-and-caption pairs their drop-downs offer. In each
 * choice list the integer is the value stored and the caption is only what is shown, and the list
 * order is the drop-down order.
 */
#pragma once

#include <QString>

#include <utility>
#include <vector>

// The captions and messages of "Setup", "Database Setup" and "InvoiceType", as the user
// reads them.
namespace veltra::shell::setupTexts {

// Window titles; the database setup window hands `databaseSetupCaption` to its dialog base as its
// title.
inline const QString setupCaption = QStringLiteral("Setup");
inline const QString databaseSetupCaption = QStringLiteral("Database Setup");
inline const QString invoiceTypeCaption = QStringLiteral("InvoiceType");

inline const QString companyName = QStringLiteral("Company Name");
inline const QString address = QStringLiteral("Address");
inline const QString phone = QStringLiteral("Phone");
inline const QString logo = QStringLiteral("Business Monograme");
inline const QString frontPicture = QStringLiteral("Front Background ");
inline const QString chooseFile = QStringLiteral(":::");
inline const QString invoiceFooter = QStringLiteral("Invoice Footer");
inline const QString averagePrice = QStringLiteral("Calculate Average Price in Stock");
inline const QString salesmanMessage = QStringLiteral("Salesman Message");
inline const QString quantityMessage = QStringLiteral("Quantity Message on Sales");
inline const QString lastSalePrice = QStringLiteral("Last sale price in sale invoice");
inline const QString itemOnce =
    QStringLiteral("Dont Insert Item if allrady insted in sales invoice");
inline const QString posOnNormalPrinter = QStringLiteral("Use Normal Printer for Invoice in (POS)");
inline const QString salesInvoiceType = QStringLiteral("Sales Invoice Type");
inline const QString computerId = QStringLiteral("Computer ID");
// Not captions of the old system, whose setup left these columns to be edited elsewhere.
inline const QString tillNumber = QStringLiteral("Till No");
inline const QString mobile = QStringLiteral("Mobile");
inline const QString fax = QStringLiteral("Fax");
inline const QString email = QStringLiteral("Email");
// %1 takes the database name and %2 the reason it could not be created.
inline const QString cannotCreate = QStringLiteral("The database %1 cannot be created: %2");
// The caption of the number box beside "Computer ID".
inline const QString whatsAppSwitch = QStringLiteral("WhatsApp");
inline const QString whatsAppSwitchHint = QStringLiteral("1 switches the WhatsApp send queue on");
inline const QString tax = QStringLiteral("Default VAT/GST");
inline const QString paymentReceipt = QStringLiteral("Payment Recipt");
inline const QString smsLanguage = QStringLiteral("SMS Language");
inline const QString reportPrinter = QStringLiteral("Report Printer");
inline const QString receiptPrinter = QStringLiteral("Termal (Recipt) Printer");
inline const QString barcodePrinter = QStringLiteral("Barcode Printer");
// Same text as `databaseSetupCaption`, but a separate constant, so this caption and the window
// title can be changed apart.
inline const QString databaseSetup = QStringLiteral("Database Setup");
inline const QString smsSetup = QStringLiteral("SMS Setup");
inline const QString exit = QStringLiteral("Exit");
inline const QString ext = QStringLiteral("Ext");
inline const QString choosePicture = QStringLiteral("Open Picture");

inline const QString databaseType = QStringLiteral("Database Type");
// Kind 1 is a PostgreSQL server here.
inline const QString serverParameters = QStringLiteral("PostgreSQL Databaswe Parameters");
inline const QString server = QStringLiteral("Sever/IP Name");
inline const QString serverHint = QStringLiteral("host, or host:port");
inline const QString database = QStringLiteral("Database ");
inline const QString userName = QStringLiteral("User Name");
inline const QString password = QStringLiteral("Password");
inline const QString salesScreenType = QStringLiteral("Sales Screen Type");
// Caption of the group holding four number boxes, one for each of the four captions that follow.
inline const QString documentNumbers = QStringLiteral("DOC Refrencess");
// These four label the document-number boxes left to right, and their order is the order of the
// typed numbers the OK button hands on.
inline const QString purchase = QStringLiteral("Purchase");
inline const QString purchaseReturn = QStringLiteral("Purchase Return");
inline const QString sales = QStringLiteral("Sales");
inline const QString salesReturn = QStringLiteral("Sales Return");
// Caption of the button that sends the four typed document numbers.
inline const QString ok = QStringLiteral("OK");
// Captions of the two stock-quantity buttons of the database setup window.
inline const QString zeroQuantities = QStringLiteral("Make Stock Zero Qty");
inline const QString updateQuantities = QStringLiteral("Update Qty");
// Shown under the database type choice, since a new type or server setting is not applied to the
// running session.
inline const QString nextStart =
    QStringLiteral("A change of Database Type or of its parameters takes effect when VeltraSoft "
                   "is started again.");

// %1 names the picture in question; `cannotRead` adds the reason as %2.
inline const QString notAPicture = QStringLiteral("%1 is not a picture VeltraSoft can read.");
inline const QString cannotRead = QStringLiteral("%1 cannot be read: %2");

// A choice's stored value and its caption.
using Choices = std::vector<std::pair<int, QString>>;

// Stored values 1 to 6. `invoiceTypeWindowChoices` below keeps the same six values, since both
// lists name the same layouts.
inline const Choices invoiceTypes{
    {1, QStringLiteral("Normal A4 Size (Data Size)")}, {2, QStringLiteral("Termal Printer")},
    {3, QStringLiteral("Normal A4 Full size")},        {4, QStringLiteral("A5 Size ")},
    {5, QStringLiteral("A4 Size on Letter Head")},     {6, QStringLiteral("A5 Size no location")}};
// The same layouts as the "InvoiceType" window names them.
inline const Choices invoiceTypeWindowChoices{{1, QStringLiteral("Use Normal A4 Size (Data Size)")},
                                              {2, QStringLiteral("Use Termal Printer")},
                                              {3, QStringLiteral("Use Normal A4 Full size")},
                                              {4, QStringLiteral("Use A5 Size ")},
                                              {5, QStringLiteral("Use A4 Size Letter Head")},
                                              {6, QStringLiteral("Use A5 Size No location")}};
// Values start at 0 here, unlike the invoice types, which start at 1.
inline const Choices paymentReceipts{{0, QStringLiteral("Use Normal A4 Size (Data Size)")},
                                     {1, QStringLiteral("User Termal Printer")}};
inline const Choices smsLanguages{{0, QStringLiteral("English")}, {1, QStringLiteral("Urdu")}};
// The database setup window stores this choice in the `databasetype` column; value 1 is the
// PostgreSQL server whose parameters that window shows.
inline const Choices databaseKinds{{0, QStringLiteral("Local Database (SQLite)")},
                                   {1, QStringLiteral("PostgreSQL Server Database")},
                                   {2, QStringLiteral("ODBC (VeltraData)")}};
// Stored in `SalesScreenType`: 0 for normal sales, 1 for POS.
inline const Choices salesScreenTypes{{0, QStringLiteral("Normal  Sales")},
                                      {1, QStringLiteral("POS Sales")}};

} // namespace veltra::shell::setupTexts
