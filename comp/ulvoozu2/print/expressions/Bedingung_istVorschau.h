#pragma once

#include "comp/ulvoozu2/print/expressions/Basic_Bedingung.h"

namespace ulvo::print2 {

/// Holds for every print but a live one, unless a server makes it.
class Bedingung_istVorschau final : public Basic_Bedingung {
public:
    bool evaluate(FormatState* state) override;
};

}  // namespace ulvo::print2
