pragma Singleton

import QtQuick
import Kamro.App

// The locale table for bindings: `text: Texts.get("Area.key", value)` follows the table as it loads.
QtObject {
    function get(key, ...values) {
        return LocaleModel.revision > 0 ? LocaleModel.getString(key, values.map(String)) : "";
    }
}
