#include "language/tools_editor_texts.h"

#include "language/language.h"

namespace kalvero {

namespace {

const std::array<ToolsEditorTexts, 3> kTexts = {{
    {
        "Tools edition",
        "Tools",
        "Tool",
        {"Title", "File", "Work directory", "Parameters"},
        "Confirm erasing",
        "Erase ",
        "Browse for a program",
        "Accept the tool into the list",
        "New tool",
        "Delete the tool",
        "Save the list and close",
        "Close without saving",
        "The Tools menu holds twelve tools at most. Delete a tool before adding another one.",
        "The tools list could not be saved in Tools.rel; the file keeps the list it had.",
        ": a comma (,) or a double quote (\") cannot be kept in the tools list, which would read it as the "
        "end of the field. Remove it and accept the tool again.",
    },
    {
        "Edició eines",
        "Eines",
        "Eina",
        {"Títol", "Fitxer", "Directori de treball", "Paràmetres"},
        "Confirmar eliminació",
        "Eliminar ",
        "Cerca un programa",
        "Accepta l'eina a la llista",
        "Eina nova",
        "Elimina l'eina",
        "Desa la llista i tanca",
        "Tanca sense desar",
        "El menú Eines admet dotze eines com a màxim. Elimineu-ne una abans d'afegir-ne una altra.",
        "No s'ha pogut desar la llista d'eines a Tools.rel; el fitxer conserva la llista que tenia.",
        ": la llista d'eines no pot guardar una coma (,) ni unes cometes (\"), perquè les llegiria com el final "
        "del camp. Traieu-les i torneu a acceptar l'eina.",
    },
    {
        "Edición utilidades",
        "Utilidades",
        "Utilidad",
        {"Título", "Fichero", "Directorio de trabajo", "Parámetros"},
        "Confirmar eliminación",
        "¿Eliminar ",
        "Busca un programa",
        "Acepta la utilidad en la lista",
        "Nueva utilidad",
        "Elimina la utilidad",
        "Guarda la lista y cierra",
        "Cierra sin guardar",
        "El menú Utilidades admite doce utilidades como máximo. Elimine una antes de añadir otra.",
        "No se ha podido guardar la lista de utilidades en Tools.rel; el fichero conserva la lista "
        "que tenía.",
        ": la lista de utilidades no puede guardar una coma (,) ni unas comillas (\"), porque las leería como el "
        "final del campo. Quítelas y vuelva a aceptar la utilidad.",
    },
}};

}  // namespace

const ToolsEditorTexts& ToolsEditorTextsFor(int lng) { return kTexts[static_cast<std::size_t>(LanguageSlot(lng))]; }

}  // namespace kalvero
