#pragma once

#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "comp/ulvoozu2/payload/OZUNutzdatenListe.h"
#include "comp/ulvoozu2/steps/ProcessingStep.h"
#include "tests/support/host/FakeDefdatenService.h"
#include "tests/support/host/FakeHost.h"
#include "tests/support/host/FakeRequest.h"
#include "tests/support/host/FakeResultCollector.h"

namespace ulvo::test {

/// Everything that a processing step is run with.
class PipelineFixture : public testing::Test {
protected:
    /// Gives the request a new payload with one empty block for each ticket.
    ozu2::OZUNutzdatenListe& setBloecke(const Texts& tickets) {
        auto liste = std::make_unique<ozu2::OZUNutzdatenListe>();
        for (const std::string& ticket : tickets) {
            liste->add(std::make_unique<ozu2::OZUDaten>(""));
            liste->at(liste->size() - 1)->setNutzdatenTicket(ticket);
        }
        request.nutzdaten = std::move(liste);
        return static_cast<ozu2::OZUNutzdatenListe&>(*request.nutzdaten);
    }

    /// Runs a step; afterwards the host's log holds the lines of this run only.
    int run(ozu2::IProcessingStep&& step) {
        host.log.clear();
        return step.execute(request, kontext, ergebnis);
    }
    int run(ozu2::INutzdatenProcessingStep&& step, ozu2::OZUDaten& block) {
        host.log.clear();
        return step.execute(request.parameters, block, kontext, ergebnis);
    }

    FakeHost host;
    FakeRequest request;
    FakeDefdatenService defdaten;
    FakeResultCollector ergebnis;
    ozu2::ProcessingContext kontext{&host.context, &defdaten};
};

}  // namespace ulvo::test
