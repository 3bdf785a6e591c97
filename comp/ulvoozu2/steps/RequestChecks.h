#pragma once

// The steps that look at a request as a whole.

#include <cstddef>

#include "comp/ulvoozu2/DataProcessingInfo.h"
#include "comp/ulvoozu2/steps/ProcessingStep.h"

namespace ulvo::ozu2 {

/// Checks that the request has at least one block and no more than the data kind allows.
class CheckMaxNumSammeldaten final : public IProcessingStep {
public:
    /// Too many blocks are a failure, not a finding.
    static constexpr int ohneFehlerId = 0;

    /// Where several blocks are allowed, `fehlerId` makes the first one too many a finding with that id.
    CheckMaxNumSammeldaten(const DataProcessingInfo& info, int fehlerId)
        : maxAnzahl_(info.getAllowMultipleData()), fehlerId_(fehlerId) {}

    int execute(IProcessingData& daten, ProcessingContext& kontext, IResultCollector& ergebnis) override;

private:
    std::size_t maxAnzahl_;
    int fehlerId_;
};

/// Checks that no two blocks have the same ticket.
class CheckNutzdatenTickets final : public IProcessingStep {
public:
    int execute(IProcessingData& daten, ProcessingContext& kontext, IResultCollector& ergebnis) override;
};

/// When the request is to be printed into files, checks in advance that each can be written. It leaves no file behind
/// and changes none.
class CheckPrintWriteAccess final : public IProcessingStep {
public:
    int execute(IProcessingData& daten, ProcessingContext& kontext, IResultCollector& ergebnis) override;
};

/// Makes the recipient of the first block that of the request; a tax office is replaced by its state.
class AnreichernEmpfaenger final : public IProcessingStep {
public:
    int execute(IProcessingData& daten, ProcessingContext& kontext, IResultCollector& ergebnis) override;
};

}  // namespace ulvo::ozu2
