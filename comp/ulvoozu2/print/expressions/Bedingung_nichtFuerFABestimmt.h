#pragma once

#include "comp/ulvoozu2/print/expressions/Basic_Bedingung.h"

namespace ulvo::print2 {

/// Holds for the live print of a signed case on a client: a copy for the sender's own records.
class Bedingung_nichtFuerFABestimmt final : public Basic_Bedingung {
public:
    bool evaluate(FormatState* state) override;
};

}  // namespace ulvo::print2
