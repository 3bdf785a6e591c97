#include "host/api/print/FormatFixationExternalClass.h"

#include "host/api/print/PrintLog.h"

namespace ulvo::print2 {

void FormatFixationExternalClass::hook3() {}

bool FormatFixationExternalClass::exportDataField(FormatState* state, const std::string& id,
                                                  SimplyTypedMap* exportVariablen, const std::string& name,
                                                  bool optional, const std::string& prefix) {
    BaseIntrusivePtr<DataSetServiceULvODataImpl> service;
    BaseIntrusivePtr<DataField> field;
    if (getDataSetService(state, service) && service->getDataField(id, field)) {
        exportVariablen->setStringVariable(name, prefix + field->getWert());
        return true;
    }
    if (!optional) {
        logToHost(plugin2::iface::loglevel::error,
                  "Das Datenfeld >" + id + "< ist nicht vorhanden und kann nicht exportiert werden");
    }
    return optional;
}

bool FormatFixationExternalClass::getDataSetService(FormatState* state,
                                                    BaseIntrusivePtr<DataSetServiceULvODataImpl>& service) {
    return state->findService(DataSetServiceULvODataImpl::getDataSetServiceName(), service);
}

bool FormatFixationExternalClass::getVariables(FormatState* state, int scope,
                                               BaseIntrusivePtr<FormatStateVariables>& variables) {
    return state->getVariableStore(variables, scope);
}

}  // namespace ulvo::print2
