// The environment that starts a browser in a given language. Browsers on Linux
// take their language from the C library's locale, which a machine may not have
// compiled: the locale is built from the system's definitions into a folder of
// its own once, and shown to the browser through LOCPATH.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, renameSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const Regions = { ja: 'JP', en: 'US', zh: 'CN', ko: 'KR' };

export function localeEnvironment(lang) {
  const [language, region = Regions[lang] ?? lang.toUpperCase()] = lang.split('-');
  const name = `${language}_${region}`;
  const folder = join(tmpdir(), 'drill-web-locales');
  const built = join(folder, `${name}.UTF-8`);
  if (!existsSync(built)) {
    // Built aside and renamed, so tests starting at once never see half of it.
    mkdirSync(folder, { recursive: true });
    const aside = mkdtempSync(join(folder, 'building-'));
    try {
      execFileSync('localedef', ['-i', name, '-f', 'UTF-8', join(aside, 'locale')], { stdio: 'pipe' });
      renameSync(join(aside, 'locale'), built);
    } catch (error) {
      if (!existsSync(built)) throw new Error(`cannot build the locale ${name}.UTF-8: ${error.stderr ?? error}`);
    } finally {
      rmSync(aside, { recursive: true, force: true });
    }
  }
  return { LANG: `${name}.UTF-8`, LANGUAGE: language, LOCPATH: folder };
}
