/*
 * Defines drawRuleStrips, whose body is empty whatever the flag.
 */
#include "plates/mater_back/rule_strips.h"

namespace tq {

void drawRuleStrips(Canvas&, bool) {}

}  // namespace tq
