<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>Panel</name>
    <message>
        <source> Annuities of...  </source>
        <translation> Anualitats de...  </translation>
    </message>
    <message>
        <source>capitalization  </source>
        <translation>capitalització  </translation>
    </message>
    <message>
        <source>amortization </source>
        <translation>amortització </translation>
    </message>
    <message>
        <source>       Arithmetic                             </source>
        <translation>       Aritmètica                             </translation>
    </message>
    <message>
        <source>terms</source>
        <translation>termes</translation>
    </message>
    <message>
        <source>       Geometric                             </source>
        <translation>       Geomètrica                             </translation>
    </message>
    <message>
        <source>decr:</source>
        <translation>decr:</translation>
    </message>
    <message>
        <source>decreasant:</source>
        <translation>decreixent:</translation>
    </message>
    <message>
        <source>Ok with the sum S</source>
        <translation>Ok amb la suma S</translation>
    </message>
    <message>
        <source>t e r m s</source>
        <translation>t e r m e s</translation>
    </message>
    <message>
        <source>         Interest    </source>
        <translation>         Interès    </translation>
    </message>
    <message>
        <source>Monetary symbol</source>
        <translation>Símbol monetari</translation>
    </message>
    <message>
        <source> Monetary symbol:    </source>
        <translation> Símbol monetari:    </translation>
    </message>
    <message>
        <source>Simple interest  </source>
        <translation>Interès simple  </translation>
    </message>
    <message>
        <source>Compound interest  </source>
        <translation>Interès compost  </translation>
    </message>
    <message>
        <source>arithmetic progression</source>
        <translation>progressió aritmètica</translation>
    </message>
    <message>
        <source>arithmetic interpolation</source>
        <translation>interpolació aritmètica</translation>
    </message>
    <message>
        <source>geometric progression</source>
        <translation>progressió geomètrica</translation>
    </message>
    <message>
        <source>geometric interpolation</source>
        <translation>interpolació geomètrica</translation>
    </message>
    <message>
        <source>simple interest</source>
        <translation>interès simple</translation>
    </message>
    <message>
        <source>compound interest</source>
        <translation>interès compost</translation>
    </message>
    <message>
        <source>capitalization annuities</source>
        <translation>anualitats de capitalització</translation>
    </message>
    <message>
        <source>amortization annuities</source>
        <translation>anualitats d&apos;amortització</translation>
    </message>
    <message>
        <source>Ok, %1</source>
        <translation>Ok, %1</translation>
    </message>
    <message>
        <source> Generate</source>
        <translation> Genera</translation>
    </message>
    <message>
        <source> Genera </source>
        <translation> Genera </translation>
    </message>
    <message>
        <source> Generate   </source>
        <translation> Genera   </translation>
    </message>
    <message>
        <source>Generate, %1</source>
        <translation>Genera, %1</translation>
    </message>
    <message>
        <source>Reset, %1</source>
        <translation>Restableix, %1</translation>
    </message>
    <message>
        <source>  Save </source>
        <translation>  Desa </translation>
    </message>
    <message>
        <source>  Guardar</source>
        <translation>  Desa</translation>
    </message>
    <message>
        <source>  Save  </source>
        <translation>  Desa  </translation>
    </message>
    <message>
        <source>Save, %1</source>
        <translation>Desa, %1</translation>
    </message>
    <message>
        <source>Interpolate</source>
        <translation>Interpola</translation>
    </message>
    <message>
        <source>between</source>
        <translation>entre</translation>
    </message>
    <message>
        <source>and</source>
        <translation>i</translation>
    </message>
    <message>
        <source>subscript k</source>
        <translation>subíndex k</translation>
    </message>
</context>
<context>
    <name>kalvero::ui::AboutBox</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versió %1.%2.%3</translation>
    </message>
    <message>
        <source>Calculations with arithmetic and geometric progressions. Commercial interest, capitalization and amortization annuities</source>
        <translation>Càlculs amb progressions aritmètiques i geomètriques. Interès comercial, anualitats de capitalització i d&apos;amortització</translation>
    </message>
    <message>
        <source>The Kalvero project, 2026. A free teaching calculator, offered as it is, without any warranty.</source>
        <translation>El projecte Kalvero, 2026. Una calculadora didàctica lliure, oferta tal com és, sense cap garantia.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Quant a %1</translation>
    </message>
</context>
<context>
    <name>kalvero::ui::ExerciseViewer</name>
    <message>
        <source> Guardar </source>
        <translation> Desa </translation>
    </message>
</context>
<context>
    <name>kalvero::ui::MainWindow</name>
    <message>
        <source>arithmetic progression</source>
        <translation>progressió aritmètica</translation>
    </message>
    <message>
        <source>arithmetic means</source>
        <translation>mitjans aritmètics</translation>
    </message>
    <message>
        <source>geometric progression</source>
        <translation>progressió geomètrica</translation>
    </message>
    <message>
        <source>geometric means</source>
        <translation>mitjans geomètrics</translation>
    </message>
    <message>
        <source>simple interest</source>
        <translation>interès simple</translation>
    </message>
    <message>
        <source>compound interest</source>
        <translation>interès compost</translation>
    </message>
    <message>
        <source>capitalization annuities</source>
        <translation>anualitats de capitalització</translation>
    </message>
    <message>
        <source>amortization annuities</source>
        <translation>anualitats d&apos;amortització</translation>
    </message>
    <message>
        <source>Progressions - Interest  </source>
        <translation>Progressions - Interès  </translation>
    </message>
    <message>
        <source> Progressions   </source>
        <translation> Progressions   </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fitxer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Obre</translation>
    </message>
    <message>
        <source>&amp;Save all</source>
        <translation>&amp;Desa-ho tot</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>T&amp;ables</source>
        <translation>&amp;Taules</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Taules</translation>
    </message>
    <message>
        <source>S&amp;olutions</source>
        <translation>S&amp;olucions</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Solucions</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Eines</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Eines</translation>
    </message>
    <message>
        <source>Tools edition</source>
        <translation>Edició d&apos;eines</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Contact...</source>
        <translation>Contacte...</translation>
    </message>
    <message>
        <source>About Tesmo</source>
        <translation>Quant a Tesmo</translation>
    </message>
    <message>
        <source>Copy all terms</source>
        <translation>Copia tots els termes</translation>
    </message>
    <message>
        <source>The first %1 of %2 terms are shown; right-click to copy them all.</source>
        <translation>Es mostren els primers %1 de %2 termes; feu clic amb el botó dret per copiar-los tots.</translation>
    </message>
</context>
<context>
    <name>kalvero::ui::ScheduleWindow</name>
    <message>
        <source>arithmetic progression</source>
        <translation>progressió aritmètica</translation>
    </message>
    <message>
        <source>arithmetic interpolation</source>
        <translation>interpolació aritmètica</translation>
    </message>
    <message>
        <source>geometric progression</source>
        <translation>progressió geomètrica</translation>
    </message>
    <message>
        <source>geometric interpolation</source>
        <translation>interpolació geomètrica</translation>
    </message>
    <message>
        <source>simple interest</source>
        <translation>interès simple</translation>
    </message>
    <message>
        <source>compound interest</source>
        <translation>interès compost</translation>
    </message>
    <message>
        <source>capitalization annuity</source>
        <translation>anualitat de capitalització</translation>
    </message>
    <message>
        <source>amortization annuity</source>
        <translation>anualitat d&apos;amortització</translation>
    </message>
    <message>
        <source>Schedule: %1</source>
        <translation>Quadre: %1</translation>
    </message>
    <message>
        <source>Notes on the schedule</source>
        <translation>Notes del quadre</translation>
    </message>
    <message>
        <source>Schedule table</source>
        <translation>Taula del quadre</translation>
    </message>
    <message>
        <source>Schedule chart</source>
        <translation>Gràfic del quadre</translation>
    </message>
    <message>
        <source>&amp;Copy table</source>
        <translation>&amp;Copia la taula</translation>
    </message>
    <message>
        <source>Copy the table</source>
        <translation>Copia la taula</translation>
    </message>
    <message>
        <source>Save table as C&amp;SV...</source>
        <translation>Desa la taula com a C&amp;SV...</translation>
    </message>
    <message>
        <source>Save the table as CSV</source>
        <translation>Desa la taula com a CSV</translation>
    </message>
    <message>
        <source>Save chart as &amp;PNG...</source>
        <translation>Desa el gràfic com a &amp;PNG...</translation>
    </message>
    <message>
        <source>Save the chart as PNG</source>
        <translation>Desa el gràfic com a PNG</translation>
    </message>
    <message>
        <source>Save chart as S&amp;VG...</source>
        <translation>Desa el gràfic com a S&amp;VG...</translation>
    </message>
    <message>
        <source>Save the chart as SVG</source>
        <translation>Desa el gràfic com a SVG</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Close the schedule</source>
        <translation>Tanca el quadre</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Quadre</translation>
    </message>
    <message>
        <source>The file could not be written:
%1</source>
        <translation>No s&apos;ha pogut escriure el fitxer:
%1</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fitxers CSV (*.csv)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imatges PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Dibuixos SVG (*.svg)</translation>
    </message>
</context>
</TS>
