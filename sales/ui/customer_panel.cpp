#include "sales/ui/customer_panel.h"

#include "sales/ui/sales_screen_messages.h"

namespace veltra::sales::ui {

CustomerPanel::CustomerPanel(shell::Session& session, QWidget* parent)
    : PartySearchPanel(session,
                       {QStringLiteral("Costumers"),
                        QStringLiteral("Costumer_name"),
                        {{QStringLiteral("Costumer_name"), QStringLiteral("Customer Name")},
                         {QStringLiteral("AreaName2"), QStringLiteral("Area Name")}},
                        texts::searchCustomer,
                        texts::addNewCustomer,
                        QStringLiteral("customer")},
                       parent) {}

} // namespace veltra::sales::ui
